// The controller reading the track unit's line: no lap lost while a box of the engine waits for
// the operator, and fast reading, which gives the race that polls every 350 ms give.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
#include <map>

#include "blokcteni.h"
#include "hlaseni.h"
#include "prehranizaznamu.h"
#include "proudzaznamu.h"
#include "pseudoterminal.h"
#include "rizenivtestu.h"
#include "scenarpruchodu.h"
#include "zaznamy.h"

using namespace vorlenta;
using namespace vorlenta::test;

namespace {

constexpr double BAJTU_ZA_MS = 5.76;  // 57 600 Bd, ten bits a byte
constexpr double TRVANI_BLOKU = DELKA_CTENI / BAJTU_ZA_MS;
constexpr int BLOK = 100;  // a poll's block has come in

// Ends a race read with no result when a step of it fails.
#define KROK_NEBO_KONEC(podminka, cas)                       \
    if (!(podminka)) {                                       \
        qWarning("krok v %.0f ms se nepovedl", double(cas)); \
        return {};                                           \
    }

const QString kNekomunikuje = QStringLiteral("Chyba: ") + hlaseni::HARDWARE_NEKOMUNIKUJE;

struct Prostredi : RizeniVTestu {
    explicit Prostredi(const QString& port) : RizeniVTestu(port) {
        nastaveni[indexJmena(2)] = "Cyril";
    }

    const StavZavodu& stav() const { return rizeni.zavod().stav(); }
    std::string kola(int kanal) const {
        return stav().TabulkaVysledku[static_cast<std::size_t>(kanal - 1)][SLOUPEC_KOLA];
    }
    std::string posledniKolo(int kanal) const {
        return stav().TabulkaVysledku[static_cast<std::size_t>(kanal - 1)][SLOUPEC_POSLEDNI_KOLO];
    }

    // A poll at program time t whose block reports the given crossings and repeats the unit's
    // other channels; waited for, but not for the race to take it.
    bool cti(Pseudoterminal& terminal, std::int64_t t, const std::vector<Prujezd>& prujezdy) {
        hodiny.nastav(t);
        for (const Prujezd& p : prujezdy) {
            jednotka_[static_cast<std::size_t>(p.kanal - 1)] = {static_cast<std::int32_t>(p.cas),
                                                                p.nadrz, p.priznak};
        }
        return terminal.posli(QByteArray::fromStdString(blokCteni(prujezdy, jednotka_))) &&
               casovace.tikni(CASOVAC_CTENI) &&
               QTest::qWaitFor([&] { return !rizeni.kanal().cteniBezi(); }, 5000);
    }
    // A poll at t that hears nothing up to its read limit.
    bool ticho(std::int64_t t) {
        hodiny.nastav(t);
        return casovace.tikni(CASOVAC_CTENI) && casovace.tikni(CASOVAC_LIMITU_CTENI) &&
               QTest::qWaitFor([&] { return !rizeni.kanal().cteniBezi(); }, 5000);
    }

    // Three racers synchronised and over the start line, racer 1 disqualified at his first lap.
    void rozjed(Pseudoterminal& terminal) {
        QVERIFY(rizeni.zahaj());
        QVERIFY(cti(terminal, 1000, {{1, 1000}, {2, 1000}, {3, 1000}}));
        rizeni.start();
        QVERIFY(cti(terminal, 2000, {{1, 2000}, {2, 2000}, {3, 2000}}));
        rizeni.akce(PRVNI_AKCE + 1);
        QVERIFY(cti(terminal, 6000, {{1, 6000}}));
        QCOMPARE(stav().Diskvalifikovan[0], true);
    }

  private:
    std::array<Zaznam, POCET_KANALU> jednotka_{};  // what the unit reports for each channel
};

}  // namespace

class TestCteniLinky : public QObject {
    Q_OBJECT

  private slots:
    // The disqualified racer's crossing brings its box. While the operator takes his time,
    // racer 2 laps twice and racer 3 once, and the race clock ticks: every poll is read and
    // waits, and all of it is counted in order once the box is closed, each lap with its own
    // time. The log replays to the same table.
    void krokyBehemZpravy() {
        Pseudoterminal terminal;
        Prostredi p(terminal.slave());
        p.rozjed(terminal);
        p.dialogy.behemOkna = [&] {
            QVERIFY(p.cti(terminal, 7500, {{2, 7000}}));
            QVERIFY(p.cti(terminal, 7900, {{3, 7400}}));
            p.hodiny.nastav(8000);
            QVERIFY(p.casovace.tikni(CASOVAC_HODIN));
            QVERIFY(p.cti(terminal, 12500, {{2, 12000}}));
            QCOMPARE(p.kola(2), std::string("0"));  // nothing reached the race yet
        };
        QVERIFY(p.cti(terminal, 7000, {{1, 7100}}));
        QCOMPARE(p.dialogy.zaznam.size(), 1);
        QVERIFY(p.dialogy.zaznam[0].contains(QString::fromUtf8(hlaseni::DISKVALIFIKOVAN_ZACATEK)));
        QCOMPARE(p.kola(2), std::string("2"));
        QCOMPARE(p.posledniKolo(2), std::string("0:05:000"));
        QCOMPARE(p.kola(3), std::string("1"));
        QCOMPARE(p.posledniKolo(3), std::string("0:05:400"));
        QCOMPARE(prehrajZaznam(p.rizeni.cestaZaznamu()),
                 jakoVystupPrehravace(p.stav().TabulkaVysledku));
        // The inputs are in the log in the order and with the times they came.
        std::vector<std::int64_t> casy;
        for (const Udalost& u : udalostiZaznamu(p.rizeni.cestaZaznamu())) {
            if (u.t >= 7000) {
                casy.push_back(u.t);
            }
        }
        QCOMPARE(casy, (std::vector<std::int64_t>{7000, 7500, 7900, 8000, 12500}));
    }

    // A long box in small: the disqualified racer's box stays open while the unit repeats its
    // records 200 times (polls with no new crossing), racer 2 crosses ten times and the clock
    // ticks 40 times. What waits is little more than the crossings and the ticks: a waiting poll
    // with no new crossing time is replaced by the next. Once the box is answered it reaches the
    // race in slices of at most NEJVIC_V_DAVCE inputs, one slice per tick of timer 10, every lap
    // with its own time; the log replays to the same table.
    void dlouhyBoxPoDavkach() {
        Pseudoterminal terminal;
        Prostredi p(terminal.slave());
        p.rozjed(terminal);
        std::size_t nejvicCeka = 0;
        p.dialogy.behemOkna = [&] {
            std::int64_t t = 7000;
            long cas = 2000;
            for (int i = 1; i <= 200; ++i) {
                t += 350;
                std::vector<Prujezd> prujezdy;
                if (i % 20 == 0) {
                    cas += 5000 + 2 * i;
                    prujezdy.push_back({2, cas});
                }
                QVERIFY(p.cti(terminal, t, prujezdy));
                if (i % 5 == 0) {
                    p.hodiny.nastav(t);
                    QVERIFY(p.casovace.tikni(CASOVAC_HODIN));
                }
                nejvicCeka = std::max(nejvicCeka, p.rizeni.cekajicichVstupu());
            }
            QCOMPARE(p.kola(2), std::string("0"));
        };
        QVERIFY(p.cti(terminal, 7000, {{1, 7100}}));
        QVERIFY2(nejvicCeka <= 2 * 40 + 10 + 2, qPrintable(QString::number(nejvicCeka)));
        QVERIFY(p.rizeni.cekajicichVstupu() > 0);
        QVERIFY(p.casovace.bezi(CASOVAC_FRONTY));
        int davek = 1;
        while (p.rizeni.cekajicichVstupu() > 0) {
            const std::size_t predtim = p.rizeni.cekajicichVstupu();
            QVERIFY(p.casovace.tikni(CASOVAC_FRONTY));
            QVERIFY(p.rizeni.cekajicichVstupu() < predtim);
            QVERIFY(predtim - p.rizeni.cekajicichVstupu() <=
                    std::size_t{RizeniZavodu::NEJVIC_V_DAVCE});
            QVERIFY(++davek < 100);
        }
        QVERIFY(davek >= 3);
        qInfo("240 vstupů za boxem: nejvíc %zu čekajících, %d dávek", nejvicCeka, davek);
        QVERIFY(!p.casovace.bezi(CASOVAC_FRONTY));
        QCOMPARE(p.kola(2), std::string("10"));
        QCOMPARE(p.posledniKolo(2), std::string("0:05:400"));
        QCOMPARE(prehrajZaznam(p.rizeni.cestaZaznamu()),
                 jakoVystupPrehravace(p.stav().TabulkaVysledku));
    }

    // The unit falls silent during the countdown and its question stays open through the start:
    // racer 2 crosses three times meanwhile, the start is given. Once the box is answered it all
    // reaches the race in order, and none of it is a lap; racer 2's first lap runs from his last
    // crossing before the start. The log replays to the same table.
    void zaBoxemPredStartem() {
        Pseudoterminal terminal;
        Prostredi p(terminal.slave());
        QVERIFY(p.rizeni.zahaj());
        QVERIFY(p.cti(terminal, 1000, {{1, 1000}, {2, 1000}, {3, 1000}}));
        p.dialogy.odpovedi = {true};
        p.dialogy.behemOkna = [&] {
            QVERIFY(p.cti(terminal, 3000, {{2, 3000}}));
            QVERIFY(p.cti(terminal, 8000, {{2, 8000}}));
            QVERIFY(p.cti(terminal, 13000, {{2, 13000}}));
            p.hodiny.nastav(15000);
            p.rizeni.start();
            QVERIFY(!p.stav().StartDan);  // waits behind the box
        };
        QVERIFY(p.ticho(2000));
        QCOMPARE(p.dialogy.zaznam, QStringList{kNekomunikuje});
        QVERIFY(p.stav().StartDan);
        QCOMPARE(p.kola(2), std::string("0"));
        QCOMPARE(p.rizeni.snimek()->zavodnici[1].kola, 0);
        QVERIFY(p.cti(terminal, 16000, {{1, 16000}, {3, 16100}}));
        QVERIFY(p.cti(terminal, 17000, {{2, 17000}}));
        QCOMPARE(p.kola(2), std::string("1"));
        QCOMPARE(p.posledniKolo(2), std::string("0:04:000"));
        QCOMPARE(prehrajZaznam(p.rizeni.cestaZaznamu()),
                 jakoVystupPrehravace(p.stav().TabulkaVysledku));
    }

    // The unit falls silent and the program asks whether to go on; before the operator
    // answers, the unit speaks again. What it says meanwhile is counted after Yes, and thrown
    // away with the polls after No. A silence read meanwhile asks only if it lasts until the
    // question is answered.
    void tichoAOdpoved_data() {
        QTest::addColumn<bool>("odpoved");
        QTest::addColumn<QString>("kola2");
        QTest::addColumn<int>("otazek");
        QTest::newRow("ano") << true << "2" << 2;
        QTest::newRow("ne") << false << "0" << 1;
    }
    void tichoAOdpoved() {
        QFETCH(bool, odpoved);
        QFETCH(QString, kola2);
        QFETCH(int, otazek);
        Pseudoterminal terminal;
        Prostredi p(terminal.slave());
        QSignalSpy konecCteni(&p.rizeni, &RizeniZavodu::cteniUkonceno);
        p.rozjed(terminal);
        p.dialogy.odpovedi = {odpoved, true};
        p.dialogy.behemOkna = [&] {
            QVERIFY(p.ticho(7400));  // the same silence
            QVERIFY(p.cti(terminal, 7800, {{2, 7000}}));
            QVERIFY(p.ticho(8100));  // over by the next block
            QVERIFY(p.cti(terminal, 12500, {{2, 12000}}));
            QVERIFY(p.ticho(13000));  // still on when the question is answered
        };
        QVERIFY(p.ticho(7000));
        QCOMPARE(p.dialogy.zaznam, QStringList(otazek, kNekomunikuje));
        QCOMPARE(p.kola(2), kola2.toStdString());
        QCOMPARE(p.casovace.bezi(CASOVAC_CTENI), odpoved);
        QCOMPARE(konecCteni.size(), odpoved ? 0 : 1);
        QCOMPARE(prehrajZaznam(p.rizeni.cestaZaznamu()),
                 jakoVystupPrehravace(p.stav().TabulkaVysledku));
    }

    // Fast reading on the real line: the first records synchronise without any poll; a
    // crossing whose record comes in two reads reaches the race once, whole, at once; the
    // poll takes the repeats, but not the first after a crossing; a silence up to the read
    // limit asks.
    void rychleCteni() {
        Pseudoterminal terminal;
        Prostredi p(terminal.slave());
        p.rizeni.nastavRychleCteni(true);
        QVERIFY(p.rizeni.zahaj());
        QVERIFY(p.rizeni.rychleCteni());
        p.hodiny.nastav(1000);
        QVERIFY(terminal.posli("0000000\r\n" + QByteArray::fromStdString(zaznam(1, 7, 0, 1000))));
        QTRY_COMPARE(p.stav().ZaznamKanalu[0].CasPruchodu, 1000);
        const QByteArray prujezd = QByteArray::fromStdString(zaznam(1, 6, 0, 5000));
        p.hodiny.nastav(5000);
        QVERIFY(terminal.posli(prujezd.left(9)));
        QTest::qWait(50);
        QCOMPARE(p.stav().ZaznamKanalu[0].CasPruchodu, 1000);
        QVERIFY(terminal.posli(prujezd.mid(9)));
        QTRY_COMPARE(p.stav().ZaznamKanalu[0], (Zaznam{5000, 6, 0}));
        QVERIFY(terminal.posli(prujezd));  // a repeat waits for the poll
        QTest::qWait(50);
        // The first poll after a crossing hands nothing: what came since only repeats it.
        QVERIFY(p.casovace.tikni(CASOVAC_CTENI));
        QVERIFY(p.casovace.tikni(CASOVAC_CTENI));
        QVERIFY(p.ticho(6000));
        QCOMPARE(p.dialogy.zaznam,
                 (QStringList{kNekomunikuje,
                              QStringLiteral("CHYBI ODPOVED: ") + hlaseni::HARDWARE_NEKOMUNIKUJE}));
        const std::vector<Udalost> udalosti = udalostiZaznamu(p.rizeni.cestaZaznamu());
        QVERIFY(udalosti.front().rychleCteni);
        std::vector<std::string> bloky;
        for (const Udalost& u : udalosti) {
            if (u.druh == DruhUdalosti::cteni) {
                bloky.push_back(u.data);
            }
        }
        QCOMPARE(bloky, (std::vector<std::string>{"\r\n" + zaznam(1, 7, 0, 1000),
                                                  "\r\n" + prujezd.toStdString(),
                                                  "\r\n" + prujezd.toStdString(), ""}));
    }

    // One scripted race of four cars read by polls every 350 ms and read fast, on the program
    // clock of the line's own time: the same final table and the same results file, from the
    // program and from the player. Fast reading hands every crossing at once, and the log
    // still takes no more than a few inputs a second.
    void stejnyZavodObemaZpusoby() {
        const std::string proud = proudZavodu();
        const double konec = static_cast<double>(proud.size()) / BAJTU_ZA_MS;
        const Vysledek pomalu = zavodPoBlocich(proud, konec);
        const Vysledek rychle = zavodRychle(proud, konec);
        QCOMPARE(QString::fromStdString(rychle.tabulka), QString::fromStdString(pomalu.tabulka));
        QCOMPARE(rychle.vysledky, pomalu.vysledky);
        QCOMPARE(rychle.prehrano, pomalu.prehrano);
        QCOMPARE(rychle.csv, pomalu.csv);
        QVERIFY(pomalu.vysledky.find("0:59:943 (vítězný celkoví čas)") != std::string::npos);
        for (int r = 0; r < 4; ++r) {
            QCOMPARE(rychle.kola[static_cast<std::size_t>(r)], std::string("12"));
        }
        QVERIFY(rychle.cteni <= static_cast<int>(4 * konec / 1000));
        qInfo("vstupy čtení: po blocích %d, rychle %d za %.0f s", pomalu.cteni, rychle.cteni,
              konec / 1000);
    }

  private:
    struct Vysledek {
        std::string tabulka;
        std::string vysledky;
        std::string prehrano;
        QByteArray csv;
        std::array<std::string, POCET_ZAVODNIKU> kola;
        int cteni = 0;
    };

    // The crossings: four cars, never closer than 0.3 s to one another, so that the order in
    // which the unit's records show them is the order of the cars. Car 1 wins with its last
    // crossing just after a tick of the race clock (65 598 ms).
    static std::vector<simulator::Pruchod> pruchody() {
        const std::map<int, std::vector<std::int64_t>> casy = {
            {1,
             {4600, 9600, 14600, 19600, 24600, 29600, 34600, 39600, 44600, 49600, 54600, 59891,
              65648}},
            {2,
             {4900, 10000, 15100, 20200, 25300, 30400, 35500, 40600, 45700, 50800, 55900, 61000,
              66100}},
            {3,
             {5200, 10450, 15700, 20950, 26200, 31450, 36700, 41950, 47200, 52450, 57700, 62950,
              68200}},
            {4,
             {5500, 10900, 16300, 21700, 27100, 32500, 37900, 43300, 48700, 54100, 59500, 64900,
              70300}}};
        std::vector<simulator::Pruchod> vysledek;
        for (const auto& [kanal, kanalCasy] : casy) {
            for (const std::int64_t cas : kanalCasy) {
                vysledek.push_back({.cas = cas, .kanal = kanal, .nadrz = 7});
            }
        }
        std::sort(vysledek.begin(), vysledek.end(),
                  [](const auto& a, const auto& b) { return a.cas < b.cas; });
        return vysledek;
    }

    // The unit's line up to 72 s: record i leaves at i × 19 / 5.76 ms.
    static std::string proudZavodu() {
        simulator::ProudZaznamu jednotka(std::make_unique<simulator::ScenarPruchodu>(pruchody()));
        std::string proud;
        for (std::int64_t i = 0; proud.size() < static_cast<std::size_t>(72000 * BAJTU_ZA_MS);
             ++i) {
            proud += jednotka.dalsiZaznam(i * 19 * 1000 / 5760);
        }
        return proud;
    }

    // Every input at its time on the line, in order: the poll timer every 350 ms, the race
    // clock every 1131 ms, the start signal and the board.
    static std::vector<std::pair<double, int>> udalostiCasu(double konec) {
        std::vector<std::pair<double, int>> udalosti{{3000, -1}, {3500, -2}};
        for (int k = 1; 350.0 * k < konec; ++k) {
            udalosti.emplace_back(350.0 * k, CASOVAC_CTENI);
        }
        for (int k = 1; 1131.0 * k < konec; ++k) {
            udalosti.emplace_back(1131.0 * k, CASOVAC_HODIN);
        }
        std::sort(udalosti.begin(), udalosti.end());
        return udalosti;
    }

    static void nastavZavod(Prostredi& p) { p.nastaveni[indexJmena(3)] = "Dana"; }

    static void dalsi(Prostredi& p, int udalost) {
        if (udalost == -1) {
            p.rizeni.start();
        } else if (udalost == -2) {
            p.rizeni.tabule();
        } else if (udalost == CASOVAC_HODIN) {
            QVERIFY(p.casovace.tikni(CASOVAC_HODIN));
        }
    }

    // Polls as the program makes them: at each tick the next 636 bytes that arrive, then the
    // rest is purged, so the line between the blocks is never seen.
    Vysledek zavodPoBlocich(const std::string& proud, double konec) {
        Pseudoterminal terminal;
        Prostredi p(terminal.slave());
        nastavZavod(p);
        p.hodiny.nastav(0);
        if (!p.rizeni.zahaj()) {
            return {};
        }
        std::vector<std::pair<double, int>> udalosti = udalostiCasu(konec);
        for (int k = 1; 350.0 * k < konec; ++k) {
            udalosti.emplace_back(350.0 * k + TRVANI_BLOKU, BLOK);
        }
        std::sort(udalosti.begin(), udalosti.end());
        for (const auto& [cas, udalost] : udalosti) {
            p.hodiny.nastav(static_cast<std::int64_t>(cas));
            if (udalost == CASOVAC_CTENI) {
                KROK_NEBO_KONEC(p.casovace.tikni(CASOVAC_CTENI), cas);
            } else if (udalost == BLOK) {
                const auto od = static_cast<std::size_t>((cas - TRVANI_BLOKU) * BAJTU_ZA_MS);
                KROK_NEBO_KONEC(
                    terminal.posli(QByteArray::fromStdString(proud.substr(od, DELKA_CTENI))) &&
                        QTest::qWaitFor([&] { return !p.rizeni.kanal().cteniBezi(); }, 5000),
                    cas);
            } else {
                dalsi(p, udalost);
            }
        }
        return vysledek(p);
    }

    // The line as it arrives, a few records at a time; a crossing is waited for until the race
    // has it, so that the program clock of its input is the moment its record came.
    Vysledek zavodRychle(const std::string& proud, double konec) {
        Pseudoterminal terminal;
        Prostredi p(terminal.slave());
        nastavZavod(p);
        p.rizeni.nastavRychleCteni(true);
        p.hodiny.nastav(0);
        if (!p.rizeni.zahaj()) {
            return {};
        }
        std::size_t odeslano = 0;
        std::array<std::int32_t, 4> casy{};
        const auto posli = [&](double az) {
            while (odeslano + DELKA_ZAZNAMU + 2 <= static_cast<std::size_t>(az * BAJTU_ZA_MS)) {
                const std::string jeden = proud.substr(odeslano, DELKA_ZAZNAMU + 2);
                odeslano += jeden.size();
                p.hodiny.nastav(static_cast<std::int64_t>(odeslano / BAJTU_ZA_MS));
                if (!terminal.posli(QByteArray::fromStdString(jeden))) {
                    return false;
                }
                const auto kanal = std::stoi(jeden.substr(0, 2));
                const auto cas = std::stoi(jeden.substr(7, 10));
                if (kanal <= 4 && cas != casy[static_cast<std::size_t>(kanal - 1)]) {
                    casy[static_cast<std::size_t>(kanal - 1)] = cas;
                    if (!QTest::qWaitFor(
                            [&] {
                                return p.stav()
                                           .ZaznamKanalu[static_cast<std::size_t>(kanal - 1)]
                                           .CasPruchodu == std::max(cas, 1);
                            },
                            5000)) {
                        return false;
                    }
                } else if (odeslano % 2048 < DELKA_ZAZNAMU + 2) {
                    QCoreApplication::processEvents();
                }
            }
            return true;
        };
        for (const auto& [cas, udalost] : udalostiCasu(konec)) {
            if (!posli(cas)) {
                qWarning("průjezd před %.0f ms nedošel", cas);
                return {};
            }
            p.hodiny.nastav(static_cast<std::int64_t>(cas));
            if (udalost == CASOVAC_CTENI && !p.casovace.tikni(CASOVAC_CTENI)) {
                qWarning("časovač čtení neběží v %.0f ms", cas);
                return {};
            }
            dalsi(p, udalost);
        }
        return vysledek(p);
    }

    static Vysledek vysledek(Prostredi& p) {
        Vysledek v;
        const SnimekPtr snimek = p.rizeni.snimek();
        v.tabulka = jakoVystupPrehravace(snimek->tabulka);
        v.vysledky = snimek->vysledky;
        for (std::size_t r = 0; r < POCET_ZAVODNIKU; ++r) {
            v.kola[r] = snimek->tabulka[r][SLOUPEC_KOLA];
        }
        const QString zaznam = p.rizeni.cestaZaznamu();
        for (const Udalost& u : udalostiZaznamu(zaznam)) {
            v.cteni += u.druh == DruhUdalosti::cteni ? 1 : 0;
        }
        v.prehrano = prehrajZaznam(zaznam);
        // The player's results file of the log.
        const QString csv = p.slozka.filePath(QStringLiteral("vysledky.csv"));
        std::ifstream soubor(QFile::encodeName(zaznam).toStdString(), std::ios::binary);
        std::ostringstream vystup;
        std::ostringstream chyby;
        prehraj({.zaznam = zaznam.toStdString(), .csv = csv.toStdString()}, soubor, vystup, chyby);
        QFile vysledky(csv);
        if (vysledky.open(QIODevice::ReadOnly)) {
            v.csv = vysledky.readAll();
        }
        return v;
    }
};

QTEST_MAIN(TestCteniLinky)
#include "test_ctenilinky.moc"
