// Every way the main window closes ("Konec", its close box), with the history window open or
// not, leaves the history file whole on its own: a copy of it without its write-ahead log (what
// a user backs up) holds the race, closed, with every lap.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "databaze.h"
#include "oknohistorie.h"
#include "oknovtestu.h"
#include "prikazy.h"
#include "prostreditestu.h"
#include "pseudoterminal.h"
#include "souborhistorie.h"

using namespace vorlenta;
using namespace vorlenta::test;

// Each row drives a whole race over a pseudo-terminal, closes the window and then judges the
// history by a copy of its main file.
class TestZavreni : public QObject {
    Q_OBJECT

    QTemporaryDir slozka_;

  private slots:
    // The two flags give all four combinations. A row's name also names its log folder and its
    // copy of the history, so no two rows may share one.
    void zavreni_data() {
        QTest::addColumn<bool>("konec");
        QTest::addColumn<bool>("oknoHistorie");
        QTest::newRow("zaviraci tlacitko") << false << false;
        QTest::newRow("Konec") << true << false;
        QTest::newRow("zaviraci tlacitko s oknem historie") << false << true;
        QTest::newRow("Konec s oknem historie") << true << true;
    }
    void zavreni() {
        QFETCH(bool, konec);
        QFETCH(bool, oknoHistorie);
        const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        const QString soubor = data + QStringLiteral("/historie.sqlite");
        // The rows write to the same history file, so what the last one left goes first; its race
        // would otherwise add to the counts below. The empty suffix stands for the database
        // itself.
        for (const char* pripona : {"", "-wal", "-shm"}) {
            QFile::remove(soubor + QString::fromLatin1(pripona));
        }
        Pseudoterminal terminal;
        QVERIFY(terminal.platny());
        OknoVTestu o;
        o.schopnosti.historie = true;
        o.zavislosti.slozkaZaznamu = slozka_.filePath(QString::fromLatin1(QTest::currentDataTag()));
        Nastaveni nastaveni = tovarniSPortem(terminal.slave());
        nastaveni[indexJmena(0)] = "Adam";
        nastaveni[indexJmena(1)] = "Bára";
        o.nastaveni = nastaveni;
        QPointer<CHlavniOkno> okno(o.postav());
        okno->show();
        QCoreApplication::processEvents();
        okno->OnStartZavodu();
        QVERIFY(azNaTabuli(*okno, *o.casovace));
        QVERIFY(projed(terminal, *okno, *o.casovace, {{1, 1000}, {2, 1000}}));
        QVERIFY(projed(terminal, *okno, *o.casovace, {{1, 2000}, {2, 2100}}));
        // Channel 1 crosses at 6000, 10000 and 14000, channel 2 at 6200, 10300 and 14400. The
        // crossings before these complete no lap, so the history must hold 3 * 2 = 6 laps.
        for (int kolo = 1; kolo <= 3; ++kolo) {
            QVERIFY(projed(terminal, *okno, *o.casovace,
                           {{1, 2000 + 4000 * kolo}, {2, 2100 + 4100 * kolo}}));
        }
        if (oknoHistorie) {
            okno->nabidka().akce(PRIKAZ_HISTORIE_ZAVODU)->trigger();
            QVERIFY(okno->findChild<OknoHistorie*>());
        }
        if (konec) {
            okno->nabidka().akce(PRIKAZ_KONEC)->trigger();
        } else {
            okno->close();
        }
        // The QPointer turns null once the window is deleted. Copying sooner could miss laps not
        // yet moved into the main file.
        QTRY_VERIFY(okno.isNull());

        const QString kopie = slozka_.filePath(QString::fromLatin1(QTest::currentDataTag()) +
                                               QStringLiteral(".sqlite"));
        // SQLite looks for a write-ahead log under the database's own name, so the renamed copy
        // shows only what reached the main file.
        QVERIFY(QFile::copy(soubor, kopie));
        auto databaze = otevriKeCteni(kopie.toStdString());
        QVERIFY(databaze);
        QCOMPARE(databaze->hodnota("SELECT count(*) FROM zavody WHERE uzavren = 1"), 1);
        QCOMPARE(databaze->hodnota("SELECT count(*) FROM zaznamy WHERE uplny = 1"), 1);
        QCOMPARE(databaze->hodnota("SELECT count(*) FROM kola"), 6);
    }
};

VORLENTA_TEST_MAIN(TestZavreni)
#include "test_zavreni.moc"
