// The action buttons of the board clicked during a race run by the race controller: refusals
// and acceptances with their boxes, the disqualification carried out at the next crossing,
// "GO" with its sound, and the race log replayed to the same table. The main window's part:
// the board at full screen, timers 3 and 5 ticked one by one, the window pinned to the screen.
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include "blokcteni.h"
#include "hlaseni.h"
#include "hlavniokno.h"
#include "nastaveni.h"
#include "obrazkytabule.h"
#include "oknovtestu.h"
#include "prehranizaznamu.h"
#include "prehravaczvuku.h"
#include "prostreditestu.h"
#include "pseudoterminal.h"
#include "rizenivtestu.h"
#include "rizenizavodu.h"
#include "sekvencestartu.h"
#include "skriptovanedialogy.h"
#include "snimky.h"
#include "tabule.h"
#include "testovacicasovace.h"
#include "testovacihodiny.h"

using namespace vorlenta;
using namespace vorlenta::test;

namespace {

const QString kProbiha = QStringLiteral("Informace: ") + hlaseni::AKCE_PROBIHA;
const QString kRozpor = QStringLiteral("Varování: ") + hlaseni::AKCE_V_ROZPORU;

// Three racers on a board of their own, whose buttons send their clicks to the controller.
struct ZavodSTabuli : RizeniVTestu {
    explicit ZavodSTabuli(const QString& port) : RizeniVTestu(port) {
        for (int r = 0; r < 8; ++r) {
            nastaveni[indexJmena(r)] = r < 3 ? "Jezdec " + std::to_string(r + 1) : "";
        }
        QObject::connect(&rizeni.prenos(), &PrenosZavodu::snimekZmenen, &tabule, &Tabule::snimek);
        tabule.resize(1280, 720);
    }

    Tabule tabule{nastaveni, [this](int id) { rizeni.akce(id); }};

    // A click of a real button; the boxes it brought up.
    QStringList klikni(int id) {
        dialogy.zaznam.clear();
        QTest::mouseClick(tabule.tlacitko(id), Qt::LeftButton);
        return dialogy.zaznam;
    }

    const std::string& bunka(int radek, int sloupec) const {
        return rizeni.snimek()
            ->tabulka[static_cast<std::size_t>(radek)][static_cast<std::size_t>(sloupec)];
    }

    // The flag as the board shows it now, painted from an image of the board.
    QImage prapor(int radek) {
        QImage obraz(tabule.size(), QImage::Format_RGB32);
        tabule.render(&obraz);
        const Obdelnik o = tabule.rozlozeni().obrazek(10, radek);
        return obraz.copy(o.L, o.T, 78, 60);
    }
    static QImage bitmapa(int id) {
        return ObrazkyTabule::bitmapa(id).toImage().convertToFormat(QImage::Format_RGB32);
    }
};

}  // namespace

class TestAkceTabule : public QObject {
    Q_OBJECT

  private slots:
    void tlacitkaBehemZavodu();
    void tabuleVHlavnimOkne();
    void tabuleVeFaziZavodu();
};

void TestAkceTabule::tlacitkaBehemZavodu() {
    Pseudoterminal terminal;
    QVERIFY(terminal.platny());
    ZavodSTabuli z(terminal.slave());
    z.rizeni.vyplnPocatecniRadky();
    QVERIFY(z.rizeni.zahaj());
    QVERIFY(z.projed(terminal, 1000, 5000));
    QVERIFY(z.projed(terminal, 1100, 5000, 2));
    z.rizeni.start();
    z.rizeni.tabule();
    z.tabule.zobraz(true);
    for (int id = PRVNI_AKCE; id <= POSLEDNI_AKCE; ++id) {
        QCOMPARE(z.tabule.tlacitko(id) != nullptr, id < PRVNI_AKCE + 6);
    }
    QVERIFY(z.projed(terminal, 2000, 9000));   // start crossing
    QVERIFY(z.projed(terminal, 6000, 13000));  // lap 1
    QCOMPARE(z.bunka(0, SLOUPEC_KOLA), std::string("1"));

    // Back into the race while racing: refused.
    QCOMPARE(z.klikni(3100), QStringList{kRozpor});
    // Disqualify: accepted without a word, nothing changes yet; again: it is under way.
    QCOMPARE(z.klikni(3101), QStringList{});
    QCOMPARE(z.bunka(0, SLOUPEC_PORADI), std::string("1"));
    QCOMPARE(z.klikni(3101), QStringList{kProbiha});
    QCOMPARE(z.klikni(3100), QStringList{kRozpor});

    // The next crossing carries it out; the row reaches the board at the next row tick.
    QVERIFY(z.projed(terminal, 10000, 17000));
    QVERIFY(z.rizeni.snimek()->zavodnici[0].diskvalifikovan);
    QCOMPARE(z.bunka(0, SLOUPEC_PORADI), std::string(hlaseni::PORADI_VYRAZEN));
    QCOMPARE(z.bunka(0, SLOUPEC_ZTRATA), std::string(hlaseni::ZTRATA_DISKVALIFIKACE));
    QCOMPARE(z.bunka(0, SLOUPEC_PRAPOR), std::string(PRAPOR_CERNY));
    QCOMPARE(z.prapor(0), ZavodSTabuli::bitmapa(115));

    // Disqualified: the cross is refused, the arrow brings the racer back at once.
    QCOMPARE(z.klikni(3101), QStringList{kRozpor});
    QCOMPARE(z.klikni(3100), QStringList{});
    QCOMPARE(z.zvuky.posledni(), QString::fromUtf8(hlaseni::ZVUK_GO));
    QCOMPARE(z.bunka(0, SLOUPEC_PORADI), std::string(hlaseni::PORADI_GO));
    QCOMPARE(z.bunka(0, SLOUPEC_PRAPOR), std::string(PRAPOR_ZELENY));
    QCOMPARE(z.prapor(0), ZavodSTabuli::bitmapa(116));
    QCOMPARE(z.klikni(3100), QStringList{kProbiha});

    // Another racer's buttons are its own.
    QCOMPARE(z.klikni(3103), QStringList{});
    QCOMPARE(z.klikni(3105), QStringList{});

    QCOMPARE(prehrajZaznam(z.rizeni.cestaZaznamu()),
             jakoVystupPrehravace(z.rizeni.snimek()->tabulka));
    const std::vector<Udalost> udalosti = udalostiZaznamu(z.rizeni.cestaZaznamu());
    QCOMPARE(pocet(udalosti, DruhUdalosti::akce), 9);
}

void TestAkceTabule::tabuleVHlavnimOkne() {
    Pseudoterminal terminal;
    QVERIFY(terminal.platny());
    QTemporaryDir slozka;
    OknoVTestu o;
    o.zavislosti.slozkaZaznamu = slozka.path();
    o.nastaveni = tovarniSPortem(terminal.slave());
    std::unique_ptr<CHlavniOkno> vlastnene(o.postav());
    CHlavniOkno& okno = *vlastnene;
    TestovaciCasovace* c = o.casovace;
    SkriptovaneDialogy* d = o.dialogy;
    okno.setAttribute(Qt::WA_DeleteOnClose, false);
    okno.show();
    QVERIFY(!okno.tabule().isVisible());
    QVERIFY(!c->bezi(CASOVAC_LOGA));
    // Under way: the start is given, the board not yet up.
    okno.OnStartZavodu();
    QVERIFY(zahajZavod(okno, *c));

    okno.ukazTabuli();
    const QRect obrazovka = QGuiApplication::primaryScreen()->geometry();
    QVERIFY(okno.tabule().isVisible());
    QCOMPARE(okno.frameGeometry(), obrazovka);
    QCOMPARE(okno.tabule().geometry().bottom(), okno.height() - 1);
    QCOMPARE(okno.tabule().width(), okno.width());
    QVERIFY(c->bezi(CASOVAC_LOGA));
    QCOMPARE(c->interval(CASOVAC_LOGA), 1000);
    QCOMPARE(c->interval(CASOVAC_RADKU), 10);

    // The logo tick, one at a time: logos checked, then the names and logos take turns.
    QVERIFY(c->tikni(CASOVAC_LOGA));
    QCOMPARE(okno.tabule().loga().faze(), LogaTabule::Faze::jmena);
    QVERIFY(c->tikni(CASOVAC_LOGA));
    QCOMPARE(okno.tabule().loga().faze(), LogaTabule::Faze::loga);
    QVERIFY(c->tikni(CASOVAC_RADKU));

    // Moved away, the window goes back to the whole screen.
    okno.move(obrazovka.topLeft() + QPoint(40, 30));
    QCOMPARE(okno.frameGeometry(), obrazovka);
    QTest::qWait(20);
    ulozSnimek(okno, QStringLiteral("tabule-hlavni-okno"));

    // A restart takes the board away and stops its timers; the logos are checked anew.
    d->odpovedi.push_back(true);
    okno.OnStartZavodu();
    QVERIFY(!okno.tabule().isVisible());
    QVERIFY(!c->bezi(CASOVAC_LOGA));
    QVERIFY(!c->bezi(CASOVAC_RADKU));
    QCOMPARE(okno.tabule().loga().faze(), LogaTabule::Faze::nenactena);
    okno.move(obrazovka.topLeft() + QPoint(40, 30));
    QVERIFY(okno.frameGeometry() != obrazovka);  // no longer pinned
}

// The start sequence driven tick by tick: the board appears when the window reaches the race
// view, with the racers' buttons and the logo and row timers running.
void TestAkceTabule::tabuleVeFaziZavodu() {
    Pseudoterminal terminal;
    QVERIFY(terminal.platny());
    QTemporaryDir slozka;
    OknoVTestu o;
    o.zavislosti.slozkaZaznamu = slozka.path();
    o.nastaveni = tovarniSPortem(terminal.slave());
    (*o.nastaveni)[indexJmena(0)] = "Jezdec 1";
    (*o.nastaveni)[indexJmena(1)] = "Jezdec 2";
    std::unique_ptr<CHlavniOkno> vlastnene(o.postav());
    CHlavniOkno& okno = *vlastnene;
    TestovaciCasovace* c = o.casovace;
    okno.setAttribute(Qt::WA_DeleteOnClose, false);
    okno.show();
    okno.OnStartZavodu();
    QVERIFY(c->bezi(CASOVAC_ANIMACE));
    for (int i = 0; i < 5000 && okno.sekvence().FazeStartu != FAZE_TABULE; ++i) {
        QVERIFY(!okno.tabule().isVisible());
        c->tikni(CASOVAC_ANIMACE);
        if (i % 10 == 0) {
            c->tikni(CASOVAC_OKNA_ODPOCTU);
            c->tikni(CASOVAC_ODPOCTU);
        }
    }
    QCOMPARE(okno.sekvence().FazeStartu, int(FAZE_TABULE));
    QVERIFY(okno.tabule().isVisible());
    QVERIFY(okno.zavod().stav().TabuleNaCeleObrazovce);
    QVERIFY(okno.tabule().tlacitko(PRVNI_AKCE + 3) != nullptr);
    QVERIFY(okno.tabule().tlacitko(PRVNI_AKCE + 4) == nullptr);
    QCOMPARE(c->interval(CASOVAC_LOGA), 1000);
    QCOMPARE(c->interval(CASOVAC_RADKU), 10);
    QVERIFY(c->tikni(CASOVAC_LOGA));
    QCOMPARE(okno.tabule().loga().faze(), LogaTabule::Faze::jmena);
    ulozSnimek(okno, QStringLiteral("tabule-po-startu"));
}

VORLENTA_TEST_MAIN(TestAkceTabule)
#include "test_akcetabule.moc"
