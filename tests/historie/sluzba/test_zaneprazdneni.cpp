// A second writer holds the history busy in the middle of a race, as the player adding logs
// does (one transaction for a whole log): the history waits and loses nothing, and afterwards
// holds every lap, as a rebuild of the log gives it. Busy for a few seconds it says nothing;
// busy for longer than its patience it says so once. Waits on real time: labelled slow.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>

#include "databaze.h"
#include "prostreditestu.h"
#include "zavodsluzby.h"

using namespace vorlenta;
using namespace vorlenta::test;
using namespace std::chrono_literals;

class TestZaneprazdneni : public QObject {
    Q_OBJECT

    QTemporaryDir slozka_;

  private slots:
    void druhyZapisovatel_data() {
        QTest::addColumn<int>("drzetMs");
        QTest::addColumn<int>("trpelivostMs");
        QTest::addColumn<int>("oznameni");
        QTest::newRow("5 s, bez slova") << 5000 << 15000 << 0;
        QTest::newRow("dele nez trpelivost, jednou") << 2500 << 1000 << 1;
    }
    void druhyZapisovatel() {
        QFETCH(int, drzetMs);
        QFETCH(int, trpelivostMs);
        QFETCH(int, oznameni);
        Pseudoterminal terminal;
        QVERIFY(terminal.platny());
        RizeniVTestu p(terminal.slave());
        p.nastaveni[ZAVODNIK_1] = "Jan Novák";
        p.nastaveni[indexJmena(1)] = "Eva Černá";
        const QString soubor = slozka_.filePath(QString::number(drzetMs) + ".sqlite");
        QString zaznam;
        {
            SluzbaHistorie sluzba({p.rizeni.prenos(),
                                   p.nastaveni,
                                   p.oznameni,
                                   soubor,
                                   {},
                                   [&p] { return p.rizeni.cestaZaznamu(); },
                                   {.doOznameni = std::chrono::milliseconds(trpelivostMs)}});
            std::int64_t t = 1000;
            long cas = 5000;
            QVERIFY(prvniZavod(p, terminal, sluzba, t, cas));

            Databaze druhy(soubor.toStdString(), Databaze::Rezim::zapis);
            druhy.proved("BEGIN IMMEDIATE");
            QElapsedTimer drzeno;
            drzeno.start();
            p.hodiny.nastav(t += 100);
            p.rizeni.restart();
            QVERIFY(zavod(p, terminal, t, cas, 4, 4000));
            QTest::qWait(static_cast<int>(std::max<qint64>(0, drzetMs - drzeno.elapsed())));
            druhy.proved("COMMIT");
            // Laps after the file is free again come behind those that waited.
            QVERIFY(p.projed(terminal, t += 4000, cas += 4000, 1));
            zaznam = p.rizeni.cestaZaznamu();
        }
        QCoreApplication::processEvents();
        QCOMPARE(p.dialogy.zaznam.size(), oznameni);
        if (oznameni > 0) {
            QVERIFY2(p.dialogy.zaznam[0].startsWith(QStringLiteral("Varování: Historii závodů")) &&
                         p.dialogy.zaznam[0].contains(QStringLiteral("jiný program")),
                     qPrintable(p.dialogy.zaznam[0]));
        }
        p.rizeni.konec();
        auto databaze = otevriKeCteni(soubor.toStdString());
        QVERIFY(databaze);
        QCOMPARE(databaze->hodnota("SELECT count(*) FROM zavody WHERE uzavren = 1"), 2);
        QCOMPARE(databaze->hodnota("SELECT count(*) FROM kola"), 3 * 2 + 4 * 2 + 1);
        QCOMPARE(historie(soubor), obnovena(zaznam, soubor + QStringLiteral(".obnova")));
    }
};

VORLENTA_TEST_MAIN(TestZaneprazdneni)
#include "test_zaneprazdneni.moc"
