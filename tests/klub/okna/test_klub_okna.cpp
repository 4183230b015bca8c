// The club's racers in the main window: a roster of racers imported from three settings files
// and a CSV with two entries merged; a grid of racers picked for a race and another for the
// next one after the first has finished, in the same run: the board, the race log, the results
// and the history have the right racers, and the settings in force never change.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QTableWidget>
#include <QtTest>
#include <fstream>

#include "dialogsestavy.h"
#include "dotazyhistorie.h"
#include "hlavniokno.h"
#include "oknovtestu.h"
#include "oknozavodniku.h"
#include "prehranizaznamu.h"
#include "prikazy.h"
#include "prostreditestu.h"
#include "pseudoterminal.h"
#include "schopnosthistorie.h"
#include "schopnostklubu.h"
#include "snimky.h"
#include "souborhistorie.h"
#include "soupiska.h"
#include "testovacihodiny.h"

using namespace vorlenta;
using namespace vorlenta::test;

class TestKlubOkna : public QObject {
    Q_OBJECT

    Pseudoterminal terminal_;
    QTemporaryDir slozka_;
    std::unique_ptr<CHlavniOkno> okno_;
    TestovaciCasovace* c_ = nullptr;
    SkriptovaneDialogy* d_ = nullptr;
    TestovaciHodiny* h_ = nullptr;
    std::int64_t t0_ = 0;

    const SnimekZavodu& snimek() const { return *okno_->rizeni().snimek(); }
    SchopnostKlubu& klub() const { return *okno_->schopnost<SchopnostKlubu>(); }
    Soupiska& soupiska() const {
        QString chyba;
        return *klub().soupiska(chyba);
    }
    std::int64_t id(const char* jmeno) const {
        return soupiska().podleJmena(jmeno).value_or(ZavodnikKlubu{}).id;
    }

    // A settings file of these racers, as a club keeps them.
    QString souborNastaveni(const QString& nazev, const QStringList& jmena) {
        Nastaveni nastaveni = tovarniSPortem(terminal_.slave());
        for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
            nastaveni[indexJmena(r)] = r < jmena.size() ? jmena[r].toStdString() : "";
        }
        const QString cesta = slozka_.filePath(nazev);
        std::ofstream(QFile::encodeName(cesta).toStdString(), std::ios::binary)
            << nastaveni.SestavTextNastaveni();
        return cesta;
    }

    // The grid as a user picks it in "Sestava závodu ...": racer i on channel i + 1.
    void zvolSestavu(const std::vector<std::int64_t>& zavodnici) {
        d_->dialogy.push_back([zavodnici](QDialog& dialog) {
            auto* sestava = qobject_cast<DialogSestavy*>(&dialog);
            if (sestava == nullptr) {
                return int(QDialog::Rejected);
            }
            for (int k = 1; k <= POCET_ZAVODNIKU; ++k) {
                sestava->nastav(k, k <= static_cast<int>(zavodnici.size())
                                       ? zavodnici[static_cast<std::size_t>(k - 1)]
                                       : 0);
            }
            sestava->accept();
            return sestava->result();
        });
        okno_->nabidka().akce(PRIKAZ_SESTAVA_ZAVODU)->trigger();
    }

    bool projed(std::int64_t t, const std::vector<Prujezd>& prujezdy) {
        h_->nastav(t0_ + t);
        return test::projed(terminal_, *okno_, *c_, prujezdy);
    }

    // Start or restart to the board with the racers of channels 1..n over the line at `jednotka`.
    bool naStart(int n, std::int64_t jednotka) {
        const bool restart = okno_->rizeni().zahajen();
        if (restart) {
            d_->odpovedi.push_back(true);  // "Skutečně si přejete závod restartovat?"
        }
        okno_->nabidka().akce(PRIKAZ_START_ZAVODU)->trigger();
        t0_ = h_->ted();
        return azNaTabuli(*okno_, *c_) &&
               (restart || projed(500, prujezdyKanalu(n, jednotka - 1000))) &&
               projed(1000, prujezdyKanalu(n, jednotka));
    }

    // Two laps of 5 s for the n racers, then the end's question answered No.
    bool dojed(int n, std::int64_t jednotka) {
        for (int kolo = 1; kolo <= 2; ++kolo) {
            if (!projed(1000 + kolo * 5000, prujezdyKanalu(n, jednotka + kolo * 5000, 10))) {
                return false;
            }
        }
        d_->odpovedi.push_back(false);  // "Závod již skončil. Přejete si výsledky uložit"
        return snimek().faze == FazeZavodu::skoncil && c_->tikni(CASOVAC_KONCE);
    }

  private slots:
    void initTestCase() {
        QVERIFY(terminal_.platny());
        OknoVTestu o;
        o.schopnosti.klub = true;
        o.schopnosti.historie = true;
        auto hodiny = std::make_unique<TestovaciHodiny>(1000);
        h_ = hodiny.get();
        o.zavislosti.hodiny = std::move(hodiny);
        o.zavislosti.slozkaZaznamu = slozka_.filePath(QStringLiteral("zavody"));
        Nastaveni nastaveni = tovarniSPortem(terminal_.slave());
        nastaveni[POCET_KOL] = "2";
        o.nastaveni = nastaveni;
        okno_.reset(o.postav());
        okno_->setAttribute(Qt::WA_DeleteOnClose, false);
        c_ = o.casovace;
        d_ = o.dialogy;
        okno_->show();
    }

    void cleanupTestCase() { okno_.reset(); }

    // Twenty racers from three settings files and a CSV; the CSV spells two of them otherwise,
    // and those two are merged into the racers they are.
    void soupiskaZImportu() {
        okno_->nabidka().akce(PRIKAZ_ZAVODNICI_KLUBU)->trigger();
        auto* okno = okno_->findChild<OknoZavodniku*>();
        QVERIFY(okno && okno->isVisible());
        d_->soubory = {souborNastaveni(QStringLiteral("a.ini"),
                                       {"Adam Bílý", "Bára Černá", "Cyril Dvořák", "Dana Malá"}),
                       souborNastaveni(QStringLiteral("b.ini"),
                                       {"Emil Fiala", "Fanda Gross", "Gita Hrubá", "Adam Bílý"}),
                       souborNastaveni(QStringLiteral("c.ini"),
                                       {"Hugo Ibl", "Iva Jelínková", "Jan Král", "Karel Lom"})};
        for (int i = 0; i < 3; ++i) {
            okno->importujNastaveni();
        }
        QCOMPARE(soupiska().seznam().size(), std::size_t(11));
        const QString csv = slozka_.filePath(QStringLiteral("klub.csv"));
        QFile soubor(csv);
        QVERIFY(soubor.open(QIODevice::WriteOnly));
        soubor.write(
            "jméno;výslovnost;rod;tým\r\nLenka Mráz;;žena;Blesk\r\nMirek Novotný;;;Blesk\r\n"
            "Olga Pokorná;;žena;\r\nPavel Říha;Pavel Řiha;;\r\nRadka Sýkorová;;žena;\r\n"
            "Standa Tichý;;;\r\nTereza Urbanová;;;\r\nVáclav Wolf;Václav Volf;muž;\r\n"
            "Zdena Zíková;;;\r\nAdam Bily;;;\r\nBara Cerna;;žena;\r\nIva Jelínková;;žena;\r\n");
        soubor.close();
        d_->soubory = {csv};
        okno->importujCsv();
        QVERIFY2(okno->zprava().startsWith(QStringLiteral("Přidáno závodníků: 11, doplněno: 1.")),
                 qPrintable(okno->zprava()));
        QCOMPARE(soupiska().seznam().size(), std::size_t(22));
        okno->vyber(id("Adam Bily"));
        okno->sluc(id("Adam Bílý"));
        okno->vyber(id("Bara Cerna"));
        okno->sluc(id("Bára Černá"));
        QCOMPARE(soupiska().seznam().size(), std::size_t(20));
        QCOMPARE(soupiska().podleJmena("Bára Černá")->rod, RodZavodnika::zensky);
        okno->hledej(QStringLiteral("cerna"));
        QCOMPARE(okno->findChild<QTableWidget*>(QStringLiteral("seznamZavodniku"))->rowCount(), 1);
        okno->hledej({});
        ulozSnimek(*okno, QStringLiteral("klub-soupiska"));
        okno->close();
    }

    // A grid of three for the first race, another three for the next after it has finished:
    // each race has its racers on the board, in the log and in the history, the settings in
    // force stay as loaded, and both are the settings' racers again once the grid is cleared.
    void sestavaProDvaZavody() {
        const Nastaveni vPlatnosti = okno_->nastaveni();
        auto prvni = soupiska().podleJmena("Bára Černá");
        prvni->zkratka = "Bára";
        prvni->barva = "#cc0000";
        soupiska().uloz(*prvni);
        zvolSestavu({id("Bára Černá"), id("Cyril Dvořák"), id("Lenka Mráz")});
        QVERIFY(naStart(3, 2000));
        QCOMPARE(snimek().zavodnici[0].jmeno, std::string("Bára Černá"));
        QCOMPARE(snimek().zavodnici[0].identita.zkratka, std::string("Bára"));
        QCOMPARE(snimek().zavodnici[0].identita.rod, RodZavodnika::zensky);
        QCOMPARE(okno_->tabule().findChild<QWidget*>() != nullptr, true);
        QVERIFY(dojed(3, 2000));
        QVERIFY(okno_->nastaveni() == vPlatnosti);
        c_->tikni(CASOVAC_RADKU);
        ulozSnimek(*okno_, QStringLiteral("klub-sestava-1"));

        // The next race: the settings menus are grey, the grid is not.
        QVERIFY(okno_->nabidka().akce(PRIKAZ_SESTAVA_ZAVODU)->isEnabled());
        QVERIFY(!okno_->nabidka().akce(PRIKAZ_ZAVODNICI)->isEnabled());
        zvolSestavu({id("Olga Pokorná"), id("Václav Wolf"), id("Adam Bílý")});
        QVERIFY(naStart(3, 30000));
        QCOMPARE(snimek().cisloZavodu, 2);
        QCOMPARE(snimek().zavodnici[1].jmeno, std::string("Václav Wolf"));
        QCOMPARE(snimek().zavodnici[1].identita.vyslovnost, std::string("Václav Volf"));
        QVERIFY(snimek().zavodnici[3].jmeno.empty());
        QVERIFY(dojed(3, 30000));
        QVERIFY(okno_->nastaveni() == vPlatnosti);

        // The log carries each race's own names; its replay is the board.
        const std::vector<Udalost> udalosti = udalostiZaznamu(okno_->cestaZaznamu());
        std::vector<Nastaveni> zavody;
        for (const Udalost& u : udalosti) {
            if (u.druh == DruhUdalosti::nastaveni && u.cisloZavodu) {
                Nastaveni n;
                n.NactiTextNastaveni(u.ini);
                zavody.push_back(n);
                QVERIFY(!u.zavod.zavodnici[0].klic.empty());
            }
        }
        QCOMPARE(zavody.size(), std::size_t(2));
        QCOMPARE(zavody[0].jmeno(2), std::string("Lenka Mráz"));
        QCOMPARE(zavody[1].jmeno(0), std::string("Olga Pokorná"));
        QCOMPARE(prehrajZaznam(okno_->cestaZaznamu()), jakoVystupPrehravace(snimek().tabulka));

        // The history ties each result to the roster's racer: the merged Adam has this race.
        okno_->schopnost<SchopnostHistorie>()->historie().pockej();
        QString chyba;
        auto cteni =
            otevriKeCteni(okno_->schopnost<SchopnostHistorie>()->historie().soubor().toStdString());
        QVERIFY(cteni);
        QCOMPARE(strankaZavodnika(*cteni, id("Adam Bílý")).zavodu, 1);
        QCOMPARE(strankaZavodnika(*cteni, id("Bára Černá")).zavodu, 1);
        QCOMPARE(seznamZavodu(*cteni)[0].zavodnici,
                 std::string("Olga Pokorná, Václav Wolf, Adam Bílý"));

        // Without a grid the next race has the settings' racers again.
        zvolSestavu({});
        QVERIFY(naStart(2, 60000));
        QCOMPARE(snimek().zavodnici[0].jmeno, vPlatnosti.jmeno(0));
        QVERIFY(snimek().zavodnici[0].identita.prazdna());

        // The roster's window, open since before the board came up, comes in front of it.
        QVERIFY(okno_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        okno_->nabidka().akce(PRIKAZ_ZAVODNICI_KLUBU)->trigger();
        auto* zavodnici = okno_->findChild<OknoZavodniku*>();
        QVERIFY(zavodnici && zavodnici->isVisible());
        QVERIFY(zavodnici->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }
};

VORLENTA_TEST_MAIN(TestKlubOkna)
#include "test_klub_okna.moc"
