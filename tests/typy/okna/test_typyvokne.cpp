// The kinds of session in the main window, tick by tick on a pseudo-terminal with the program's
// clock set by the test: the kind chosen in "Typ závodu ..." holds from the next start; a
// two-minute race against the clock and a two-minute qualifying, where the board, the title,
// the end, the results file and the replay of the race log agree; a practice that runs past any
// lap count, saves its results at any time and starts afresh on a restart.
#include <QAction>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "dialogtypuzavodu.h"
#include "hlavniokno.h"
#include "oknovtestu.h"
#include "prehranizaznamu.h"
#include "prehravani.h"
#include "prikazy.h"
#include "prostreditestu.h"
#include "pseudoterminal.h"
#include "snimky.h"
#include "testovacihodiny.h"
#include "volbytypu.h"

using namespace vorlenta;
using namespace vorlenta::test;

namespace {

QByteArray obsah(const QString& cesta) {
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray("(chybí)");
}

}  // namespace

class TestTypyVOkne : public QObject {
    Q_OBJECT

    Pseudoterminal terminal_;
    QTemporaryDir slozka_;
    std::unique_ptr<CHlavniOkno> okno_;
    TestovaciCasovace* c_ = nullptr;
    SkriptovaneDialogy* d_ = nullptr;
    TestovaciHodiny* h_ = nullptr;
    std::int64_t t0_ = 0;  // the program's clock at the race clock's first tick

    const SnimekZavodu& snimek() const { return *okno_->rizeni().snimek(); }
    const std::string& bunka(int radek, int sloupec) const {
        return snimek().tabulka[static_cast<std::size_t>(radek)][static_cast<std::size_t>(sloupec)];
    }
    // The board's title as the race gives it (the window may add a note of the history's).
    QString titulek() const { return QString::fromStdString(snimek().titulek); }

    // The kind and length as a user sets them in "Typ závodu ..." and confirms.
    void zvolTyp(TypZavodu typ, std::int64_t delkaMs) {
        d_->dialogy.push_back([typ, delkaMs](QDialog& dialog) {
            auto* typy = qobject_cast<DialogTypuZavodu*>(&dialog);
            if (typy == nullptr) {
                return int(QDialog::Rejected);
            }
            typy->nastav(typ, delkaMs);
            typy->accept();
            return typy->result();
        });
        okno_->nabidka().akce(PRIKAZ_TYP_ZAVODU)->trigger();
    }

    // A fresh window whose first start begins a race log of its own.
    void noveOkno(const QString& nazev) {
        OknoVTestu o;
        o.zavislosti.slozkaZaznamu = slozka_.filePath(nazev);
        auto hodiny = std::make_unique<TestovaciHodiny>(1000);
        h_ = hodiny.get();
        o.zavislosti.hodiny = std::move(hodiny);
        Nastaveni nastaveni = tovarniSPortem(terminal_.slave());
        nastaveni[POCET_KOL] = "2";
        nastaveni[indexJmena(0)] = "Adam";
        nastaveni[indexJmena(1)] = "Bára";
        nastaveni[indexJmena(2)] = "Cyril";
        o.nastaveni = nastaveni;
        okno_.reset(o.postav());
        okno_->setAttribute(Qt::WA_DeleteOnClose, false);
        c_ = o.casovace;
        d_ = o.dialogy;
        okno_->show();
    }

    // Start (or restart) to the board with every racer over the start line at `jednotka` on the
    // unit's clock, a second after the program's clock stands; then the race clock's first tick
    // at t0_. The unit's clock is known from the first race on, so only that one synchronises.
    bool naStart(std::int64_t jednotka) {
        const bool restart = okno_->rizeni().zahajen();
        if (restart) {
            d_->odpovedi.push_back(true);  // "Skutečně si přejete závod restartovat?"
        }
        okno_->nabidka().akce(PRIKAZ_START_ZAVODU)->trigger();
        t0_ = h_->ted();
        const std::vector<Prujezd> synchronizace{
            {1, jednotka - 1000}, {2, jednotka - 1000}, {3, jednotka - 1000}};
        if (!azNaTabuli(*okno_, *c_) || (!restart && !projed(500, synchronizace)) ||
            !projed(1000, {{1, jednotka}, {2, jednotka}, {3, jednotka}})) {
            return false;
        }
        t0_ += 2000;
        return tikHodin(0);
    }
    // A poll at program time t0_ + t.
    bool projed(std::int64_t t, const std::vector<Prujezd>& prujezdy) {
        h_->nastav(t0_ + t);
        return test::projed(terminal_, *okno_, *c_, prujezdy);
    }
    bool tikHodin(std::int64_t t) {
        h_->nastav(t0_ + t);
        return c_->tikni(CASOVAC_HODIN);
    }
    // The replay of the race log gives the table the window shows.
    void prehraniSouhlasi() {
        QCOMPARE(prehrajZaznam(okno_->cestaZaznamu()), jakoVystupPrehravace(snimek().tabulka));
    }

  private slots:
    void initTestCase() {
        QVERIFY(terminal_.platny());
        QVERIFY(slozka_.isValid());
    }

    void cleanup() {
        VolbyTypu::uloz(TypZavodu::naKola, 0);
        okno_.reset();
    }

    // The item closes "Nastavení" and stays open during a race: it sets the next start.
    void typPlatiOdDalsihoStartu() {
        noveOkno(QStringLiteral("typ"));
        QAction* typ = okno_->nabidka().akce(PRIKAZ_TYP_ZAVODU);
        QVERIFY(typ != nullptr);
        QCOMPARE(okno_->nabidka().akce(PRIKAZ_DALSI_MOZNOSTI)->parent(), typ->parent());
        zvolTyp(TypZavodu::naCas, 150000);
        QCOMPARE(VolbyTypu::typ(), TypZavodu::naCas);
        QCOMPARE(VolbyTypu::delkaMs(), 150000);
        QVERIFY(naStart(2000));
        QVERIFY(typ->isEnabled());
        QCOMPARE(snimek().typ, TypZavodu::naCas);
        QCOMPARE(snimek().delkaMs, 150000);
        // Changed during the race: this race stays against the clock, the log has no new kind.
        zvolTyp(TypZavodu::trenink, 0);
        QVERIFY(projed(30000, {{1, 32000}}));
        QCOMPARE(snimek().typ, TypZavodu::naCas);
        const std::vector<Udalost> udalosti = udalostiZaznamu(okno_->cestaZaznamu());
        QCOMPARE(pocet(udalosti, DruhUdalosti::nastaveni), 1);
        QCOMPARE(udalosti.front().zavod.typ, TypZavodu::naCas);
        QCOMPARE(udalosti.front().zavod.delkaMs, 150000);
        // A cancelled dialog keeps what was remembered.
        d_->dialogy.push_back([](QDialog& dialog) {
            dialog.reject();
            return dialog.result();
        });
        okno_->nabidka().akce(PRIKAZ_TYP_ZAVODU)->trigger();
        QCOMPARE(VolbyTypu::typ(), TypZavodu::trenink);
    }

    // Two minutes against the clock: Adam laps every 30 s, Bára every 31 s, Cyril stops on the
    // track after his first lap.
    void zavodNaCas() {
        noveOkno(QStringLiteral("nacas"));
        zvolTyp(TypZavodu::naCas, 120000);
        QVERIFY(naStart(2000));
        const QString nazev = QStringLiteral(
            "..:: Základní program modelové autodráhy Vorlenta ::.. ZÁVOD NA ČAS 2:00");
        QCOMPARE(titulek(), nazev + QStringLiteral(" / ZBÝVÁ 2:00"));
        QVERIFY(projed(30000, {{1, 32000}}));
        QVERIFY(projed(31000, {{2, 33000}}));
        QVERIFY(projed(40000, {{3, 42000}}));
        QVERIFY(projed(60000, {{1, 62000}}));
        QVERIFY(tikHodin(61100));
        QCOMPARE(titulek(), nazev + QStringLiteral(" / ZBÝVÁ 0:59"));
        QCOMPARE(snimek().zbyvaMs, 58900);
        QVERIFY(projed(62000, {{2, 64000}}));
        QVERIFY(projed(90000, {{1, 92000}}));
        QVERIFY(projed(93000, {{2, 95000}}));
        QVERIFY(tikHodin(100000));
        c_->tikni(CASOVAC_RADKU);
        ulozSnimek(*okno_, QStringLiteral("typ-na-cas-zbyva"));
        // A crossing just before the time is a lap; the time runs out on the clock.
        QVERIFY(projed(119900, {{1, 121900}}));
        QCOMPARE(bunka(0, SLOUPEC_KOLA), std::string("4"));
        QCOMPARE(bunka(0, SLOUPEC_PRAPOR), std::string("1"));
        QVERIFY(tikHodin(120000));
        QCOMPARE(titulek(), nazev + QStringLiteral(" / čAS ZáVODU: 2:00:000"));
        // Each racer's next crossing is their finish.
        QVERIFY(projed(124000, {{2, 126000}}));
        QCOMPARE(bunka(1, SLOUPEC_KOLA), std::string("4"));
        QCOMPARE(bunka(1, SLOUPEC_PRAPOR), std::string(PRAPOR_CIL));
        QVERIFY(projed(150000, {{1, 152000}}));
        QCOMPARE(bunka(0, SLOUPEC_PRAPOR), std::string(PRAPOR_CIL));
        QCOMPARE(snimek().faze, FazeZavodu::bezi);
        // Cyril never comes: a minute after the time he is finished where he stands.
        QVERIFY(tikHodin(179999));
        QCOMPARE(snimek().faze, FazeZavodu::bezi);
        QVERIFY(tikHodin(180000));
        QCOMPARE(snimek().faze, FazeZavodu::skoncil);
        QCOMPARE(titulek(), nazev + QStringLiteral(" / čAS ZáVODU: 3:00:000"));
        QCOMPARE(bunka(0, SLOUPEC_PORADI), std::string("1"));
        QCOMPARE(bunka(1, SLOUPEC_PORADI), std::string("2"));
        QCOMPARE(bunka(2, SLOUPEC_PORADI), std::string("3"));
        QCOMPARE(bunka(2, SLOUPEC_KOLA), std::string("1"));

        // The end offers the results as after any race; they are the player's.
        const QString vysledky = slozka_.filePath(QStringLiteral("nacas.csv"));
        d_->odpovedi.push_back(true);
        d_->soubory.push_back(vysledky);
        QVERIFY(c_->tikni(CASOVAC_KONCE));
        const QString csvPrehravace = slozka_.filePath(QStringLiteral("nacas-prehravac.csv"));
        std::ostringstream vystup;
        std::ostringstream chyby;
        std::ifstream zaznam(QFile::encodeName(okno_->cestaZaznamu()).toStdString());
        QCOMPARE(prehraj({.zaznam = okno_->cestaZaznamu().toStdString(),
                          .csv = csvPrehravace.toStdString()},
                         zaznam, vystup, chyby),
                 PREHRANO);
        QCOMPARE(obsah(vysledky), obsah(csvPrehravace));
        QVERIFY(obsah(vysledky).contains("\"Adam\",\"1\",\"3:00:000 (v"));
        prehraniSouhlasi();
        ulozSnimek(*okno_, QStringLiteral("typ-na-cas-konec"));
    }

    // Two minutes of qualifying: ranked by the best lap, each racer finishes the lap under way,
    // and the order is shown as the grid of the next race.
    void kvalifikace() {
        noveOkno(QStringLiteral("kvalifikace"));
        zvolTyp(TypZavodu::kvalifikace, 120000);
        QVERIFY(naStart(2000));
        QVERIFY(titulek().endsWith(QStringLiteral("KVALIFIKACE 2:00 / ZBÝVÁ 2:00")));
        QVERIFY(projed(30000, {{1, 32000}, {2, 33000}}));
        QVERIFY(projed(60000, {{1, 61000}, {2, 62000}}));  // both 29 s: Adam set it first
        QCOMPARE(bunka(0, SLOUPEC_PORADI), std::string("1"));
        QCOMPARE(bunka(1, SLOUPEC_PORADI), std::string("2"));
        QCOMPARE(bunka(1, SLOUPEC_ZTRATA), std::string(" [ 0:00:000 ]"));
        QCOMPARE(bunka(2, SLOUPEC_PORADI), std::string("( )"));
        QVERIFY(projed(90000, {{2, 88000}}));  // Bára's 26 s: the best lap leads
        QCOMPARE(bunka(1, SLOUPEC_PORADI), std::string("1"));
        QCOMPARE(bunka(0, SLOUPEC_ZTRATA), std::string(" [ 0:03:000 ]"));
        QVERIFY(tikHodin(120000));
        QVERIFY(projed(125000, {{1, 126000}, {2, 114000}}));
        QCOMPARE(bunka(0, SLOUPEC_PRAPOR), std::string(PRAPOR_CIL));
        QCOMPARE(bunka(1, SLOUPEC_PRAPOR), std::string(PRAPOR_CIL));
        QVERIFY(tikHodin(180000));  // Cyril never crossed
        QCOMPARE(snimek().faze, FazeZavodu::skoncil);

        d_->odpovedi.push_back(false);
        d_->zaznam.clear();
        QVERIFY(c_->tikni(CASOVAC_KONCE));
        QCOMPARE(d_->zaznam, QStringList({QStringLiteral("Otázka: Závod již skončil. Přejete si "
                                                         "výsledky uložit")}));
        // The grid is a notice beside the board, no box.
        QCOMPARE(okno_->oznameni().zobrazene(),
                 QStringList({QStringLiteral("Kvalifikace: Startovní pořadí příštího "
                                             "závodu:\n1. Bára  0:26:000\n2. Adam  0:29:000\n"
                                             "3. Cyril  bez času")}));
        prehraniSouhlasi();
    }

    // Practice: past the lap count, results saved in the middle of it, a restart begins afresh.
    void trenink() {
        noveOkno(QStringLiteral("trenink"));
        QAction* ulozit = okno_->nabidka().akce(PRIKAZ_ULOZIT_VYSLEDKY);
        QVERIFY(!ulozit->isEnabled());
        zvolTyp(TypZavodu::trenink, 0);
        QVERIFY(naStart(2000));
        QVERIFY(titulek().endsWith(QStringLiteral("TRÉNINK / čAS ZáVODU: 0:00:000")));
        QVERIFY(ulozit->isEnabled());
        for (int kolo = 1; kolo <= 4; ++kolo) {
            QVERIFY(projed(kolo * 10000, {{1, 2000 + kolo * 10000}}));
        }
        QCOMPARE(bunka(0, SLOUPEC_KOLA), std::string("4"));
        QCOMPARE(snimek().faze, FazeZavodu::bezi);
        const QString vysledky = slozka_.filePath(QStringLiteral("trenink.csv"));
        d_->soubory.push_back(vysledky);
        ulozit->trigger();
        QVERIFY(obsah(vysledky).contains("\"Adam\",\"1\","));
        prehraniSouhlasi();

        QVERIFY(naStart(100000));
        QCOMPARE(bunka(0, SLOUPEC_KOLA), std::string("0"));
        QCOMPARE(snimek().typ, TypZavodu::trenink);
        QVERIFY(ulozit->isEnabled());
    }
};

VORLENTA_TEST_MAIN(TestTypyVOkne)
#include "test_typyvokne.moc"
