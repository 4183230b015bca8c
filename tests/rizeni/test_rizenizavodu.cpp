#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <type_traits>

#include "blokcteni.h"
#include "hlaseni.h"
#include "hostrizeni.h"
#include "nastaveni.h"
#include "oznameniboxem.h"
#include "prehranizaznamu.h"
#include "prehravaczvuku.h"
#include "pseudoterminal.h"
#include "rizenivtestu.h"
#include "rizenizavodu.h"
#include "skriptovanedialogy.h"
#include "testovacicasovace.h"
#include "testovacihodiny.h"

using namespace vorlenta;
using namespace vorlenta::test;

// Whoever holds the controller reads the race and cannot write it: the only way to change a
// race is an input, and every input is logged.
static_assert(std::is_same_v<decltype(std::declval<RizeniZavodu&>().snimek()), const SnimekPtr&>);
static_assert(std::is_same_v<decltype(std::declval<RizeniZavodu&>().zavod()), const Zavod&>);
static_assert(std::is_same_v<decltype(std::declval<RizeniZavodu&>().kanal()), const SeriovyKanal&>);

namespace {

// The controller of the tests, with the race clock's tick and the title it gives.
struct Prostredi : RizeniVTestu {
    using RizeniVTestu::RizeniVTestu;

    // The clock timer's tick at program time t, and the title its snapshot gave.
    QString tik(std::int64_t t) {
        hodiny.nastav(t);
        if (!casovace.tikni(CASOVAC_HODIN) || rizeni.snimek()->titulek.empty()) {
            return QStringLiteral("bez tiku");
        }
        return QString::fromStdString(rizeni.snimek()->titulek);
    }

    const StavZavodu& stav() const { return rizeni.zavod().stav(); }

    QString titulekSCasem(const char* cas) const {
        return QString::fromStdString(rizeni.zavod().titulekTabule() + hlaseni::TITULEK_CAS + cas);
    }
};

}  // namespace

class TestRizeniZavodu : public QObject {
    Q_OBJECT

  private slots:
    // The engine's requests: its boxes through the scripted dialogs, what the director's tools
    // refuse as a notice, sound, the poll timer; the title and the reports kept for the feed.
    void hostZavodu() {
        SkriptovaneDialogy dialogy;
        SkriptovaneDialogy boxyOznameni;
        OznameniBoxem oznameni(boxyOznameni);
        PrehravacZvuku zvuky{[] {}};
        TestovaciCasovace casovace;
        PrenosZavodu prenos;
        HostRizeni hostRizeni(dialogy, oznameni, zvuky, casovace, prenos);
        HostZavodu& host = hostRizeni;
        host.zvuk("soubory/beep.wav");
        QCOMPARE(zvuky.posledni(), QStringLiteral("soubory/beep.wav"));
        host.spustCasovacCteni(350);
        QVERIFY(casovace.bezi(CASOVAC_CTENI));
        QCOMPARE(casovace.interval(CASOVAC_CTENI), 350);
        // Stopped for the question about a silent unit: only noted, the line is read on
        // while the question is open.
        host.zastavCasovacCteni();
        QVERIFY(hostRizeni.cteniZastaveno());
        QVERIFY(casovace.bezi(CASOVAC_CTENI));
        host.spustCasovacCteni(350);
        QVERIFY(!hostRizeni.cteniZastaveno());
        host.nastavTitulek("Počet kol: 12");
        QCOMPARE(hostRizeni.titulek(), std::string("Počet kol: 12"));
        host.deni({.druh = DruhDeni::start, .t = 5});
        QCOMPARE(prenos.vezmiDeni(), (std::vector<Deni>{{.druh = DruhDeni::start, .t = 5}}));
        dialogy.odpovedi.push_back(true);
        QVERIFY(host.otazka("Pokračovat?", "Otázka", Ikona::otazka));
        host.zprava("Hotovo.", "Informace", Ikona::informace);
        host.oznam("Kolo nelze odebrat.", "Varování", Ikona::varovani);
        QCOMPARE(dialogy.zaznam, (QStringList{QStringLiteral("Otázka: Pokračovat?"),
                                              QStringLiteral("Informace: Hotovo.")}));
        QCOMPARE(boxyOznameni.zaznam, QStringList{QStringLiteral("Varování: Kolo nelze odebrat.")});
    }

    // A race driven only through the controller's inputs: start, board, laps, a false start,
    // action clicks, the clock, a restart. The log replays to the same table at every stage.
    void zavodPresVstupy() {
        Pseudoterminal terminal;
        QVERIFY(terminal.platny());
        Prostredi p(terminal.slave());
        QSignalSpy konecCteni(&p.rizeni, &RizeniZavodu::cteniUkonceno);
        p.rizeni.vyplnPocatecniRadky();
        QVERIFY(p.rizeni.cestaZaznamu().isEmpty());
        QVERIFY(p.rizeni.zahaj());
        QVERIFY(p.casovace.bezi(CASOVAC_CTENI));
        QCOMPARE(p.casovace.interval(CASOVAC_CTENI), 350);
        QVERIFY(p.rizeni.kanal().jeOtevreny());
        QVERIFY(!p.rizeni.cestaZaznamu().isEmpty());

        QVERIFY(p.projed(terminal, 2000, 5000));     // the unit's clock
        QVERIFY(p.projed(terminal, 2400, 5000, 2));  // channel 2's clock
        p.rizeni.start();
        p.rizeni.tabule();
        QVERIFY(p.projed(terminal, 3000, 9000));  // the start crossing
        QVERIFY(p.projed(terminal, 3350, 9100, 2));
        QVERIFY(p.stav().BeziCasZavodu);
        p.rizeni.ulityStart(2);
        QVERIFY(!p.stav().PriznakyKanalu[1].Odstartovan);
        QVERIFY(p.projed(terminal, 7500, 13500));  // lap 1
        QCOMPARE(p.stav().TabulkaVysledku[0][SLOUPEC_KOLA], std::string("1"));

        p.rizeni.akce(PRVNI_AKCE + 1);  // disqualify racer 1
        p.rizeni.akce(PRVNI_AKCE + 1);  // asked again while it waits
        QCOMPARE(p.dialogy.zaznam.size(), 1);
        QVERIFY(p.projed(terminal, 12000, 18000));
        p.hodiny.nastav(12500);
        QVERIFY(p.casovace.tikni(CASOVAC_HODIN));
        QCOMPARE(prehrajZaznam(p.rizeni.cestaZaznamu()),
                 jakoVystupPrehravace(p.stav().TabulkaVysledku));

        p.hodiny.nastav(13000);
        p.rizeni.restart();
        QVERIFY(!p.casovace.bezi(CASOVAC_CTENI));
        QVERIFY(!p.rizeni.kanal().jeOtevreny());
        QCOMPARE(p.stav().TabulkaVysledku[0][SLOUPEC_KOLA], std::string("0"));
        QCOMPARE(prehrajZaznam(p.rizeni.cestaZaznamu()),
                 jakoVystupPrehravace(p.stav().TabulkaVysledku));
        QVERIFY(konecCteni.isEmpty());

        const QString cesta = p.rizeni.cestaZaznamu();
        p.rizeni.konec();
        p.rizeni.konec();
        const std::vector<Udalost> udalosti = udalostiZaznamu(cesta);
        QCOMPARE(pocet(udalosti, DruhUdalosti::konec), 1);
        QCOMPARE(udalosti.back().druh, DruhUdalosti::konec);
        for (const DruhUdalosti druh : {DruhUdalosti::start, DruhUdalosti::tabule,
                                        DruhUdalosti::ulityStart, DruhUdalosti::restart}) {
            QCOMPARE(pocet(udalosti, druh), 1);
        }
        QCOMPARE(pocet(udalosti, DruhUdalosti::akce), 2);
    }

    // The feed after every input: the reports in order, then a snapshot that stays as it was
    // given out, with the race's phase, number and the racers' figures.
    void prenosPoKazdemVstupu() {
        Pseudoterminal terminal;
        Prostredi p(terminal.slave());
        p.nastaveni[indexJmena(0)] = "Adam";
        QStringList poradi;  // reports and snapshots as they come
        connect(&p.rizeni.prenos(), &PrenosZavodu::deni, this,
                [&](const Deni& d) { poradi << QString::fromStdString(popisDeni(d)); });
        connect(&p.rizeni.prenos(), &PrenosZavodu::snimekZmenen, this,
                [&](const SnimekPtr& s) { poradi << QStringLiteral("snimek %1").arg(s->cislo); });
        p.rizeni.vyplnPocatecniRadky();
        QCOMPARE(p.rizeni.snimek()->faze, FazeZavodu::ceka);
        QCOMPARE(p.rizeni.snimek()->zavodnici[0].jmeno, std::string("Adam"));
        QVERIFY(p.rizeni.zahaj());
        const SnimekPtr predStartem = p.rizeni.snimek();
        QCOMPARE(predStartem->faze, FazeZavodu::odpocet);
        QCOMPARE(predStartem->cisloZavodu, 1);
        QVERIFY(p.projed(terminal, 1000, 5000));
        p.rizeni.start();
        QVERIFY(p.projed(terminal, 2000, 9000));
        QVERIFY(p.projed(terminal, 6500, 13500));
        QCOMPARE(poradi,
                 (QStringList{"snimek 0", "snimek 1", "bezKola k1 synchronizace", "snimek 2",
                              "start", "snimek 3", "bezKola k1 startovniPrujezd", "snimek 4",
                              "kolo k1 #1 4500ms 512km/h p1 \"- průběžné vedení -\" "
                              "+osobni +zavod",
                              "radek k1", "snimek 5"}));
        const SnimekPtr poKole = p.rizeni.snimek();
        QCOMPARE(poKole->faze, FazeZavodu::bezi);
        const ZavodnikSnimku& adam = poKole->zavodnici[0];
        QCOMPARE(adam.kola, 1);
        QCOMPARE(adam.poradi, 1);
        QCOMPARE(adam.posledniKolo, std::optional<std::int32_t>(4500));
        QCOMPARE(adam.nejlepsiKolo, std::optional<std::int32_t>(4500));
        QCOMPARE(adam.rychlost, std::optional<std::int32_t>(512));
        QVERIFY(adam.odstartovan && !adam.vCili && !adam.diskvalifikovan);
        QCOMPARE(poKole->tabulka, p.stav().TabulkaVysledku);
        // A snapshot given out earlier is a value: later inputs leave it as it was.
        QCOMPARE(predStartem->zavodnici[0].kola, 0);
        QCOMPARE(predStartem->faze, FazeZavodu::odpocet);
        p.hodiny.nastav(7000);
        p.rizeni.restart();
        QCOMPARE(p.rizeni.snimek()->faze, FazeZavodu::ceka);
        QCOMPARE(p.rizeni.snimek()->zavodnici[0].kola, 0);
        QVERIFY(!p.rizeni.zahajen());
    }

    // The race clock in the title, three ticks of timer 7 at set times of the program's clock:
    // no waiting on real seconds.
    void hodinyVTitulku() {
        Pseudoterminal terminal;
        Prostredi p(terminal.slave());
        QVERIFY(p.casovace.bezi(CASOVAC_HODIN));
        QCOMPARE(p.casovace.interval(CASOVAC_HODIN), 1131);
        QVERIFY(p.rizeni.zahaj());
        QVERIFY(p.projed(terminal, 1000, 5000));
        p.rizeni.start();
        QCOMPARE(p.tik(1500), QStringLiteral("bez tiku"));  // no race time yet
        QVERIFY(p.projed(terminal, 2000, 9000));

        QCOMPARE(p.tik(40000), p.titulekSCasem("0:00:000"));
        QCOMPARE(p.tik(41131), p.titulekSCasem("0:01:131"));
        QCOMPARE(p.tik(42262), p.titulekSCasem("0:02:262"));
        QCOMPARE(p.stav().CasZavodu, 2262.0);
        QCOMPARE(p.rizeni.snimek()->casZavodu, 2262);
        QCOMPARE(prehrajZaznam(p.rizeni.cestaZaznamu()),
                 jakoVystupPrehravace(p.stav().TabulkaVysledku));
    }

    // The silent unit given up: the poll stops and the views hear of it once.
    void jednotkaOpustena() {
        auto terminal = std::make_unique<Pseudoterminal>();
        Prostredi p(terminal->slave());
        QSignalSpy konecCteni(&p.rizeni, &RizeniZavodu::cteniUkonceno);
        QVERIFY(p.rizeni.zahaj());
        terminal.reset();
        p.dialogy.odpovedi.push_back(false);
        QVERIFY(p.casovace.tikni(CASOVAC_CTENI));
        QVERIFY(QTest::qWaitFor([&] { return !p.rizeni.kanal().cteniBezi(); }, 5000));
        QCOMPARE(p.dialogy.zaznam,
                 QStringList{QStringLiteral("Chyba: ") + hlaseni::HARDWARE_NEKOMUNIKUJE});
        QVERIFY(!p.casovace.bezi(CASOVAC_CTENI));
        QCOMPARE(konecCteni.size(), 1);
    }
};

QTEST_MAIN(TestRizeniZavodu)
#include "test_rizenizavodu.moc"
