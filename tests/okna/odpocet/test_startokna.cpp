// The start of a race in the main window, tick by tick: the test fires the window's timers and
// the poll, the track unit is a pseudo-terminal, the boxes and file dialogs answer from a script.

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include "hlavniokno.h"
#include "kodovani.h"
#include "oknovtestu.h"
#include "pevnezpozdeni.h"
#include "prehranizaznamu.h"
#include "prikazy.h"
#include "prostreditestu.h"
#include "pseudoterminal.h"
#include "skriptovanedialogy.h"
#include "snimky.h"
#include "testovacicasovace.h"
#include "testovacihodiny.h"
#include "ulozenehodnoty.h"

using namespace vorlenta;
using namespace vorlenta::test;

namespace {

const QString TITULEK = QStringLiteral("..:: Základní program modelové autodráhy Vorlenta ::.. ");

QByteArray obsah(const QString& cesta) {
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("(chybí)");
}

}  // namespace

class TestStartOkna : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> slozka_;
    std::unique_ptr<Pseudoterminal> terminal_;
    SkriptovaneDialogy* dialogy_ = nullptr;
    TestovaciCasovace* casovace_ = nullptr;
    TestovaciHodiny* hodiny_ = nullptr;
    std::unique_ptr<CHlavniOkno> okno_;
    QPointer<CHlavniOkno> zije_;  // "Ne" to a false start closes and deletes the window

    const StavZavodu& stav() const { return okno_->zavod().stav(); }
    int faze() const { return okno_->sekvence().FazeStartu; }

    // Racers on channels 1 and 2, one lap, the pseudo-terminal as the port; started.
    CHlavniOkno& odstartovaneOkno() {
        OknoVTestu o;
        auto hodiny = std::make_unique<TestovaciHodiny>();
        hodiny_ = hodiny.get();
        o.zavislosti.hodiny = std::move(hodiny);
        o.zavislosti.slozkaZaznamu = slozka_->filePath(QStringLiteral("zavody"));
        o.zavislosti.zpozdeni = std::make_unique<PevneZpozdeni>(7);
        o.nastaveni = tovarniSPortem(terminal_->slave());
        (*o.nastaveni)[POCET_KOL] = "1";
        (*o.nastaveni)[indexJmena(0)] = "Jan";
        (*o.nastaveni)[indexJmena(1)] = "Žofie";
        okno_.reset(o.postav());
        dialogy_ = o.dialogy;
        casovace_ = o.casovace;
        zije_ = okno_.get();
        CHlavniOkno& okno = *okno_;
        okno.show();
        okno.OnStartZavodu();
        // The unit's first records only tell where its clock is.
        projed({{.kanal = 1, .cas = 1000},
                {.kanal = 2, .cas = 1000},
                {.kanal = 3, .cas = 1000},
                {.kanal = 5, .cas = 1000},
                {.kanal = 9, .cas = 1000}});
        return okno;
    }

    // One poll that takes the given records.
    void projed(const std::vector<Prujezd>& prujezdy) {
        QVERIFY(test::projed(*terminal_, *okno_, *casovace_, prujezdy));
    }

    // Ticks of the countdown: the window timer first, then the countdown timer.
    void odpocitej(int tiku) {
        for (int i = 0; i < tiku && zije_; ++i) {
            casovace_->tikni(CASOVAC_OKNA_ODPOCTU);
            casovace_->tikni(CASOVAC_ODPOCTU);
        }
    }

    // Slide ticks until the countdown runs; their number.
    int posun() {
        int tiky = 0;
        while (faze() == FAZE_POSUN && casovace_->tikni(CASOVAC_ANIMACE)) {
            ++tiky;
        }
        return tiky;
    }

    // From the slide to the start signal, with the count sounds checked on the way.
    void kOdstartovani() {
        CHlavniOkno& okno = *okno_;
        posun();
        QCOMPARE(faze(), int(FAZE_ODPOCET));
        QCOMPARE(casovace_->interval(CASOVAC_ODPOCTU), 100);
        // The first tick asks for the countdown window and does not count.
        odpocitej(1);
        QCOMPARE(okno.sekvence().PocitadloOdpoctu, 0);
        QVERIFY(okno.oknoOdpoctu().okno() == nullptr);
        QStringList zvuky;
        for (int tik = 0; faze() == FAZE_ODPOCET && tik < 100; ++tik) {
            const int pred = okno.zvuky().pocetPozadavku();
            odpocitej(1);
            if (okno.zvuky().pocetPozadavku() != pred) {
                zvuky << QStringLiteral("%1 %2").arg(tik).arg(okno.zvuky().posledni());
            }
        }
        // Counter 0 is the first counting tick; the start signal 50 + 7 ticks after it.
        QCOMPARE(
            zvuky,
            (QStringList{
                QStringLiteral("10 soubory/count1.wav"), QStringLiteral("20 soubory/count2.wav"),
                QStringLiteral("30 soubory/count3.wav"), QStringLiteral("40 soubory/count4.wav"),
                QStringLiteral("50 soubory/count5.wav"), QStringLiteral("57 soubory/start.wav")}));
        QCOMPARE(faze(), int(FAZE_START_DAN));
        QVERIFY(!casovace_->bezi(CASOVAC_ODPOCTU));
    }

    void kTabuli() {
        CHlavniOkno& okno = *okno_;
        QVERIFY(casovace_->tikni(CASOVAC_ANIMACE));
        QCOMPARE(faze(), int(FAZE_RUST));
        int tiky = 0;
        while (faze() == FAZE_RUST && casovace_->tikni(CASOVAC_ANIMACE)) {
            ++tiky;
        }
        QCOMPARE(faze(), int(FAZE_TABULE));
        QVERIFY(tiky > 1);
        QCOMPARE(okno.ramOkna(), QRect(QPoint(0, 0), okno.obrazovka()));
        QCOMPARE(okno.windowTitle(), TITULEK + QStringLiteral("VOLENá KOLA: 1"));
        QVERIFY(!casovace_->bezi(CASOVAC_ANIMACE));
        QCOMPARE(casovace_->interval(CASOVAC_RADKU), 10);
        QCOMPARE(casovace_->interval(CASOVAC_KONCE), 800);
        QCOMPARE(casovace_->interval(CASOVAC_LOGA), 1000);
        QVERIFY(stav().TabuleNaCeleObrazovce);
    }

  private slots:
    void init() {
        UlozeneHodnoty().smazCestuIniSouboru();
        slozka_ = std::make_unique<QTemporaryDir>();
        terminal_ = std::make_unique<Pseudoterminal>();
        QVERIFY(terminal_->platny());
    }
    void cleanup() {
        if (!zije_) {
            (void)okno_.release();
        }
        okno_.reset();
        terminal_.reset();
        slozka_.reset();
    }

    void zavod_data() {
        QTest::addColumn<bool>("ulozit");
        QTest::addColumn<QStringList>("soubory");  // "@" is the test's folder
        QTest::addColumn<QStringList>("konec");    // the boxes after the last finish
        const QString otazka =
            QStringLiteral("Otázka: Závod již skončil. Přejete si výsledky uložit");
        const QString dialog =
            QStringLiteral("ulozit bez dotazu: CSV (oddělený čárkou) (*.csv)|*.csv|");
        const QString chyba = QStringLiteral("Chyba: Chyba pri vytváření herních výsledků!");
        QTest::newRow("Ano") << true << QStringList{QStringLiteral("@/v.csv")}
                             << QStringList{otazka, dialog};
        QTest::newRow("Ne") << false << QStringList{} << QStringList{otazka};
        QTest::newRow("zrušeno") << true << QStringList{QString()} << QStringList{otazka, dialog};
        QTest::newRow("chyba a znovu")
            << true << QStringList{QStringLiteral("@/chybi/v.csv"), QStringLiteral("@/v.csv")}
            << QStringList{otazka, dialog, chyba, dialog};
    }

    // From Start to the saved results, every tick fired by the test.
    void zavod() {
        QFETCH(bool, ulozit);
        QFETCH(QStringList, soubory);
        QFETCH(QStringList, konec);
        CHlavniOkno& okno = odstartovaneOkno();
        QCOMPARE(okno.nabidka().akce(PRIKAZ_START_ZAVODU)->text(), QStringLiteral("Odpočet ..."));
        kOdstartovani();
        ulozSnimek(*okno.oknoOdpoctu().okno(), QStringLiteral("startokna-odpocet"));

        // Between the start signal and the countdown window's removal a crossing is neither a
        // false start nor the start of the race clock.
        projed({{.kanal = 3, .cas = 5000}});
        QVERIFY(stav().PriznakyKanalu[2].Odstartovan);
        QVERIFY(!stav().StartDan);
        QVERIFY(!stav().BeziCasZavodu);
        casovace_->tikni(CASOVAC_OKNA_ODPOCTU);
        QVERIFY(okno.oknoOdpoctu().okno() == nullptr);
        QVERIFY(stav().StartDan);
        QVERIFY(dialogy_->zaznam.isEmpty());

        // The start is given: restart in the menu, the settings menus grey, the start-up
        // controls gone.
        kTabuli();
        QAction* start = okno.nabidka().akce(PRIKAZ_START_ZAVODU);
        QCOMPARE(start->text(), QStringLiteral("Restart závodu ..."));
        QVERIFY(start->isEnabled());
        QVERIFY(!okno.nabidka().akce(PRIKAZ_NACIST_ZE_SOUBORU)->isEnabled());
        QVERIFY(!okno.nabidka().akce(PRIKAZ_ZAVODNICI)->isEnabled());
        QVERIFY(okno.nabidka().akce(PRIKAZ_DALSI_MOZNOSTI)->isEnabled());
        QVERIFY(okno.textStavu().isEmpty());
        ulozSnimek(okno, QStringLiteral("startokna-tabule"));

        // The race clock in the title, from the first clock tick after a start crossing.
        projed({{.kanal = 1, .cas = 6000}, {.kanal = 2, .cas = 6100}});
        QVERIFY(stav().BeziCasZavodu);
        hodiny_->nastav(10000);
        casovace_->tikni(CASOVAC_HODIN);
        hodiny_->nastav(93456);
        casovace_->tikni(CASOVAC_HODIN);
        const QString hodiny = QStringLiteral("VOLENá KOLA: 1 / čAS ZáVODU: 1:23:456");
        QCOMPARE(okno.windowTitle(), TITULEK + hodiny);

        // One racer finished, one still racing: no question.
        projed({{.kanal = 1, .cas = 11000}});
        QVERIFY(casovace_->tikni(CASOVAC_KONCE));
        QVERIFY(casovace_->bezi(CASOVAC_KONCE));
        // The title keeps the last value once the first racer is home.
        hodiny_->posun(5000);
        casovace_->tikni(CASOVAC_HODIN);
        QCOMPARE(okno.windowTitle(), TITULEK + hodiny);

        dialogy_->odpovedi.push_back(ulozit);
        for (const QString& soubor : soubory) {
            dialogy_->soubory.push_back(QString(soubor).replace('@', slozka_->path()));
        }
        projed({{.kanal = 2, .cas = 11500}});
        QVERIFY(dialogy_->zaznam.isEmpty());
        QVERIFY(casovace_->tikni(CASOVAC_KONCE));
        QCOMPARE(dialogy_->zaznam, konec);
        QVERIFY(!casovace_->bezi(CASOVAC_KONCE));

        const QByteArray vysledky =
            QByteArray::fromStdString(utf8NaCp1250(okno.zavod().vysledky()));
        QVERIFY(vysledky.contains("\"1:23:456 (v"));
        QCOMPARE(okno.automatickeVysledky(),
                 okno.cestaZaznamu().chopped(6) + QStringLiteral("-1.csv"));
        QCOMPARE(obsah(okno.automatickeVysledky()), vysledky);
        const QString ulozeny = slozka_->filePath(QStringLiteral("v.csv"));
        QCOMPARE(QFile::exists(ulozeny), soubory.contains(QStringLiteral("@/v.csv")));
        if (QFile::exists(ulozeny)) {
            QCOMPARE(obsah(ulozeny), vysledky);
        }
        QCOMPARE(prehrajZaznam(okno.cestaZaznamu()), jakoVystupPrehravace(stav().TabulkaVysledku));
    }

    // Two false starts in one tick are asked about in channel order, Yes goes on with the same
    // counter; a crossing on a channel without a racer is no false start; No ends the program
    // as "Konec" does.
    void uliteStarty() {
        CHlavniOkno& okno = odstartovaneOkno();
        posun();
        odpocitej(24);
        QCOMPARE(okno.sekvence().PocitadloOdpoctu, 23);
        projed({{.kanal = 5, .cas = 3000}, {.kanal = 2, .cas = 3100}, {.kanal = 9, .cas = 3200}});
        dialogy_->odpovedi = {true, true};
        odpocitej(1);
        const QString otazka = QStringLiteral(
            "Informace: Byl zaznamenán ulitý start [%1]. Přejete si informaci anulovat a "
            "pokračovat?");
        QCOMPARE(dialogy_->zaznam,
                 (QStringList{otazka.arg(QStringLiteral("Žofie")), otazka.arg(QString())}));
        QCOMPARE(dialogy_->ikony, (QList<Ikona>{Ikona::informace, Ikona::informace}));
        QCOMPARE(okno.sekvence().PocitadloOdpoctu, 24);
        QVERIFY(casovace_->bezi(CASOVAC_ODPOCTU));
        QVERIFY(!stav().PriznakyKanalu[1].Odstartovan);
        QVERIFY(!stav().PriznakyKanalu[4].Odstartovan);
        const QString zaznam = okno.cestaZaznamu();
        QCOMPARE(pocet(udalostiZaznamu(zaznam), DruhUdalosti::ulityStart), 2);

        projed({{.kanal = 1, .cas = 4000}});
        dialogy_->odpovedi = {false};
        odpocitej(1);
        QCOMPARE(dialogy_->zaznam.last(), otazka.arg(QStringLiteral("Jan")));
        QTRY_VERIFY(!zije_);
        const std::vector<Udalost> udalosti = udalostiZaznamu(zaznam);
        QCOMPARE(udalosti.back().druh, DruhUdalosti::konec);
    }

    // A restart while the window grows: the growth stops, the window is minimised, the slide
    // takes one tick, a new countdown window comes, and the start signal shows the window
    // maximised, from where it grows onto the screen.
    void restartBehemRustu() {
        CHlavniOkno& okno = odstartovaneOkno();
        kOdstartovani();
        casovace_->tikni(CASOVAC_OKNA_ODPOCTU);
        casovace_->tikni(CASOVAC_ANIMACE, 5);
        QCOMPARE(faze(), int(FAZE_RUST));
        QVERIFY(okno.rizeni().zahajen());

        dialogy_->odpovedi = {true};
        okno.nabidka().akce(PRIKAZ_START_ZAVODU)->trigger();
        QCOMPARE(dialogy_->zaznam,
                 QStringList{QStringLiteral("Varování: Skutečně si přejete závod restartovat?")});
        QVERIFY(okno.isMinimized());
        QCOMPARE(faze(), int(FAZE_POSUN));
        QVERIFY(casovace_->bezi(CASOVAC_ANIMACE));
        QVERIFY(!stav().StartDan);
        QCOMPARE(posun(), 1);
        odpocitej(2);
        QVERIFY(okno.oknoOdpoctu().okno() != nullptr);
        odpocitej(57);
        QCOMPARE(faze(), int(FAZE_START_DAN));
        QVERIFY(okno.isMaximized());
        casovace_->tikni(CASOVAC_OKNA_ODPOCTU);
        kTabuli();
        QCOMPARE(dialogy_->zaznam.size(), 1);
    }
};

VORLENTA_TEST_MAIN(TestStartOkna)
#include "test_startokna.moc"
