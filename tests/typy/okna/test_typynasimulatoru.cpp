// A race against the clock on the simulated track unit, as a user runs it on real timers: a
// session of 20 s, two racers finishing with their first crossing after the time, one who stops
// on the track after a lap and is finished a minute after the time. The board, the title, the
// end, the results file and the player's replay of the race log agree. About 110 seconds of
// real time.

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "hlavniokno.h"
#include "oknovtestu.h"
#include "pevnezpozdeni.h"
#include "prikazy.h"
#include "prostreditestu.h"
#include "simulatorvtestu.h"
#include "skriptovanedialogy.h"
#include "snimky.h"
#include "tabule.h"
#include "ulozenehodnoty.h"
#include "volbytypu.h"

using namespace vorlenta;

namespace {

// The unit's clock runs from the simulator's start; the lights go out some 7 s after Start, the
// start crossings come at 20 s and the race clock with them, so the time is up at 40 to 42 s.
// No crossing comes near that. Each line: time, channel, tank digit, status digit.
const char* const SCENAR =
    "20000 1 7 0\n"
    "20300 2 7 0\n"
    "20600 3 7 0\n"
    "25000 1 7 0\n"
    "26300 2 7 0\n"
    "27600 3 7 0\n"  // Petr's only lap: he stops on the track
    "30000 1 7 0\n"
    "32300 2 7 0\n"
    "35000 1 7 0\n"
    "38300 2 7 0\n"
    "44000 1 7 0\n"   // Jan's finish
    "45300 2 7 0\n";  // Eva's finish: as many laps as Jan, crossed later

}  // namespace

class TestTypyNaSimulatoru : public QObject {
    Q_OBJECT

    QTemporaryDir slozka_;
    test::SimulatorVTestu simulator_;

    QString cesta(const QString& nazev) const { return slozka_.filePath(nazev); }

  private slots:
    void initTestCase() {
        UlozeneHodnoty().smazCestuIniSouboru();
        VolbyTypu::uloz(TypZavodu::naCas, 20000);
        QVERIFY(slozka_.isValid());
        QVERIFY(simulator_.spust(QStringLiteral(SIMULATOR_PROGRAM), slozka_.path(), SCENAR));
    }

    void cleanupTestCase() { VolbyTypu::uloz(TypZavodu::naKola, 0); }

    void zavodNaCas() {
        test::OknoVTestu o;
        o.naSimulatoru(cesta(QStringLiteral("zavody")), cesta(QStringLiteral("trat")),
                       {QStringLiteral("Jan"), QStringLiteral("Eva"), QStringLiteral("Petr")});
        o.zavislosti.zpozdeni = std::make_unique<PevneZpozdeni>();
        std::unique_ptr<CHlavniOkno> vlastnene(o.postav());
        CHlavniOkno& okno = *vlastnene;
        okno.setAttribute(Qt::WA_DeleteOnClose, false);
        SkriptovaneDialogy& dialogy = *o.dialogy;
        okno.show();
        const auto bunka = [&okno](int radek, int sloupec) {
            return QString::fromStdString(okno.rizeni().snimek()->tabulka[static_cast<std::size_t>(
                radek)][static_cast<std::size_t>(sloupec)]);
        };
        const auto snimek = [&okno] { return okno.rizeni().snimek(); };
        // The board's title as the race gives it (the window may add a note of the history's).
        const auto titulek = [&snimek] { return QString::fromStdString(snimek()->titulek); };
        const QString nazev = QStringLiteral("ZÁVOD NA ČAS 0:20");

        okno.nabidka().akce(PRIKAZ_START_ZAVODU)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(okno.tabule().isVisible() && okno.zavod().stav().StartDan, 25000);
        QCOMPARE(snimek()->typ, TypZavodu::naCas);

        // The title counts the time left down.
        QTRY_VERIFY_WITH_TIMEOUT(titulek().contains(nazev + QStringLiteral(" / ZBÝVÁ 0:1")), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(bunka(2, SLOUPEC_KOLA) == QStringLiteral("1"), 10000);
        ulozSnimek(okno, QStringLiteral("typ-simulator-zbyva"));

        // Time up: the title shows the race time again; Jan's and Eva's next crossings finish.
        QTRY_VERIFY_WITH_TIMEOUT(titulek().contains(QStringLiteral("čAS ZáVODU")), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(bunka(1, SLOUPEC_PRAPOR) == QString::fromLatin1(PRAPOR_CIL),
                                 10000);
        QCOMPARE(bunka(0, SLOUPEC_PRAPOR), QString::fromLatin1(PRAPOR_CIL));
        QCOMPARE(bunka(0, SLOUPEC_KOLA), QStringLiteral("4"));
        QCOMPARE(bunka(1, SLOUPEC_KOLA), QStringLiteral("4"));
        QCOMPARE(snimek()->faze, FazeZavodu::bezi);

        // Petr never comes: a minute after the time he is finished with his one lap, and the
        // end question comes.
        const QString vysledky = cesta(QStringLiteral("vysledky.csv"));
        dialogy.odpovedi.push_back(true);
        dialogy.soubory.push_back(vysledky);
        QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(vysledky), qPrintable(dialogy.zaznam.join('\n')),
                                  70000);
        QCOMPARE(snimek()->faze, FazeZavodu::skoncil);
        QCOMPARE(bunka(0, SLOUPEC_PORADI), QStringLiteral("1"));
        QCOMPARE(bunka(1, SLOUPEC_PORADI), QStringLiteral("2"));
        QCOMPARE(bunka(2, SLOUPEC_PORADI), QStringLiteral("3"));
        QCOMPARE(bunka(2, SLOUPEC_KOLA), QStringLiteral("1"));
        QCOMPARE(bunka(2, SLOUPEC_PRAPOR), QString::fromLatin1(PRAPOR_CIL));

        // The title's race time is the winner's in the results, and the player's replay of the
        // log writes the same file.
        const QByteArray bajty = test::obsahSouboru(vysledky);
        const QString hodiny = titulek().section(QStringLiteral("čAS ZáVODU: "), 1);
        QCOMPARE(test::casVitezeVSouboru(bajty), hodiny);
        QCOMPARE(bajty, test::csvPrehravace(QStringLiteral(PREHRAVAC_PROGRAM), okno.cestaZaznamu(),
                                            cesta(QStringLiteral("prehravac.csv"))));
        QCOMPARE(test::spustPrehravac(QStringLiteral(PREHRAVAC_PROGRAM),
                                      {okno.cestaZaznamu(), QStringLiteral("--kola")}),
                 QByteArray("1\tJan\t1\t5000\t460\n"
                            "2\tEva\t1\t6000\t383\n"
                            "3\tPetr\t1\t7000\t329\n"
                            "1\tJan\t2\t5000\t460\n"
                            "2\tEva\t2\t6000\t383\n"
                            "1\tJan\t3\t5000\t460\n"
                            "2\tEva\t3\t6000\t383\n"
                            "1\tJan\t4\t9000\t256\n"
                            "2\tEva\t4\t7000\t329\n"));
        ulozSnimek(okno, QStringLiteral("typ-simulator-konec"));
    }
};

VORLENTA_TEST_MAIN(TestTypyNaSimulatoru)
#include "test_typynasimulatoru.moc"
