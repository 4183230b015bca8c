// A race with the race director's tools against the simulated track unit, as a user runs it on
// real timers: a crossing counted twice under the shortest lap, a track call with a crossing
// during it, the laps across it, and a lap added that brings a racer to the finish. The board,
// the title's clock, the results file and the player's replay of the race log agree. About
// fifty seconds of real time.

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
#include "volbyreditele.h"

using namespace vorlenta;

namespace {

// The unit's clock runs from the simulator's start; the lights go out some 7 s after Start, the
// start crossings come at 20 s. Laps of 8 s, so that Jan's lap across the track call (7 s) would
// be his best. Each line: time, channel, tank digit, status digit.
const char* const SCENAR =
    "20000 1 7 0\n"
    "20300 2 7 0\n"
    "28000 1 7 0\n"
    "28600 1 7 0\n"  // the sensor sees Jan twice, in a later poll
    "28500 2 7 0\n"
    "31500 2 7 0\n"  // Eva crosses while the race stands
    "35000 1 7 0\n"  // Jan's lap across the track call
    "37500 2 7 0\n"  // Eva's lap across it
    "43000 1 7 0\n";

}  // namespace

class TestReditelNaSimulatoru : public QObject {
    Q_OBJECT

    QTemporaryDir slozka_;
    test::SimulatorVTestu simulator_;

    QString cesta(const QString& nazev) const { return slozka_.filePath(nazev); }

  private slots:
    void initTestCase() {
        UlozeneHodnoty().smazCestuIniSouboru();
        VolbyReditele::ulozNejkratsiKolo(2000);
        QVERIFY(slozka_.isValid());
        QVERIFY(simulator_.spust(QStringLiteral(SIMULATOR_PROGRAM), slozka_.path(), SCENAR));
    }

    void cleanupTestCase() { VolbyReditele::ulozNejkratsiKolo(0); }

    void zavodSReditelem() {
        test::OknoVTestu o;
        o.naSimulatoru(cesta(QStringLiteral("zavody")), cesta(QStringLiteral("trat")),
                       {QStringLiteral("Jan"), QStringLiteral("Eva")});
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
        const auto kola = [&bunka](int radek) { return bunka(radek, SLOUPEC_KOLA).toInt(); };

        okno.nabidka().akce(PRIKAZ_START_ZAVODU)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(okno.tabule().isVisible() && okno.zavod().stav().StartDan, 25000);

        // Both first laps; Jan seen again 600 ms after his lap: not counted.
        QTRY_VERIFY_WITH_TIMEOUT(kola(0) == 1 && kola(1) == 1, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(okno.zavod().stav().ZaznamKanalu[0].CasPruchodu, 28600, 3000);
        QCOMPARE(kola(0), 1);
        QCOMPARE(bunka(0, SLOUPEC_NEJLEPSI_KOLO), QStringLiteral("0:08:000"));

        // The track call: the band, and the title's clock holds.
        QTest::keyClick(&okno, Qt::Key_Space);
        QVERIFY(okno.rizeni().snimek()->prerusen);
        QCOMPARE(okno.tabule().prekryv().pas(), PrekryvTabule::Pas::prerusen);
        const QString titulekPriPreruseni = okno.windowTitle();
        QTest::qWait(1300);
        QCOMPARE(okno.windowTitle(), titulekPriPreruseni);
        // Eva's crossing during it counts nothing and is marked on the board.
        QTRY_VERIFY_WITH_TIMEOUT(okno.tabule().prekryv().nezapocteno(1), 8000);
        QCOMPARE(kola(1), 1);
        ulozSnimek(okno, QStringLiteral("reditel-simulator-preruseni"));
        QTest::keyClick(&okno, Qt::Key_Space);
        QVERIFY(!okno.rizeni().snimek()->prerusen);

        // Jan's lap across the call is 7 s: counted, but no best lap.
        QTRY_VERIFY_WITH_TIMEOUT(kola(0) == 2, 10000);
        QCOMPARE(bunka(0, SLOUPEC_POSLEDNI_KOLO), QStringLiteral("0:07:000"));
        QCOMPARE(bunka(0, SLOUPEC_NEJLEPSI_KOLO), QStringLiteral("0:08:000"));

        // Eva's lap across the call; the sensor had missed one of hers: added, she finishes.
        QTRY_VERIFY_WITH_TIMEOUT(kola(1) == 2, 10000);
        QTest::keyClick(&okno, Qt::Key_2);
        QTest::keyClick(&okno, Qt::Key_Plus);
        QCOMPARE(kola(1), 3);
        QCOMPARE(bunka(1, SLOUPEC_PRAPOR), QString::fromLatin1(PRAPOR_CIL));
        QVERIFY(okno.rizeni().snimek()->zavodnici[1].opraven);

        // Jan's last lap ends the race; the results are saved.
        const QString vysledky = cesta(QStringLiteral("vysledky.csv"));
        dialogy.odpovedi.push_back(true);
        dialogy.soubory.push_back(vysledky);
        QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(vysledky), qPrintable(dialogy.zaznam.join('\n')),
                                  20000);
        const QByteArray bajty = test::obsahSouboru(vysledky);
        const QString hodiny = okno.windowTitle().section(QStringLiteral("čAS ZáVODU: "), 1);
        QCOMPARE(test::casVitezeVSouboru(bajty), hodiny);
        QCOMPARE(bajty, test::csvPrehravace(QStringLiteral(PREHRAVAC_PROGRAM), okno.cestaZaznamu(),
                                            cesta(QStringLiteral("prehravac.csv"))));
        QCOMPARE(test::spustPrehravac(QStringLiteral(PREHRAVAC_PROGRAM),
                                      {okno.cestaZaznamu(), QStringLiteral("--kola")}),
                 QByteArray("1\tJan\t1\t8000\t287\n"
                            "2\tEva\t1\t8200\t280\n"
                            "1\tJan\t2\t7000\t329\n"
                            "2\tEva\t2\t9000\t256\n"
                            "2\tEva\t3\toprava\t+1\n"
                            "1\tJan\t3\t8000\t287\n"));
        ulozSnimek(okno, QStringLiteral("reditel-simulator-konec"));
    }
};

VORLENTA_TEST_MAIN(TestReditelNaSimulatoru)
#include "test_reditelnasimulatoru.moc"
