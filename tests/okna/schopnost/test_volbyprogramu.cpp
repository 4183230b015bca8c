// The program's command line: what each option turns on, and the refusals.
#include <QTest>

#include "prostreditestu.h"
#include "volbyprogramu.h"

using namespace vorlenta;

// Feeds argument lists, program name first as in argv, to the parser and checks the options it
// returns, or the refusal and its message.
class TestVolbyProgramu : public QObject {
    Q_OBJECT
  private slots:
    void volby() {
        QString chyba;
        auto volby = VolbyProgramu::zArgumentu({QStringLiteral("vorlenta")}, chyba);
        // QVERIFY leaves the test on failure, so the result is not dereferenced below when parsing
        // was refused.
        QVERIFY(volby);
        QVERIFY(!volby->zive && !volby->hlas && !volby->rychleCteni && !volby->kontrolaInstalace);
        // The address after --zive is taken as its value, not as a stray argument.
        volby = VolbyProgramu::zArgumentu(
            {QStringLiteral("vorlenta"), QStringLiteral("--zive"), QStringLiteral("127.0.0.1:8080"),
             QStringLiteral("--hlas"), QStringLiteral("--rychle-cteni")},
            chyba);
        QVERIFY(volby);
        QCOMPARE(volby->zive, QStringLiteral("127.0.0.1:8080"));
        QVERIFY(volby->hlas && volby->rychleCteni && !volby->kontrolaInstalace);
        volby = VolbyProgramu::zArgumentu(
            {QStringLiteral("vorlenta"), QStringLiteral("--kontrola-instalace")}, chyba);
        QVERIFY(volby && volby->kontrolaInstalace);

        // In turn: an option lacking its value, an unknown option, and an argument that belongs to
        // no option.
        for (const QStringList& spatne :
             {QStringList{QStringLiteral("vorlenta"), QStringLiteral("--zive")},
              QStringList{QStringLiteral("vorlenta"), QStringLiteral("--nic")},
              QStringList{QStringLiteral("vorlenta"), QStringLiteral("soubor.ini")}}) {
            // Emptied each round, so a message left by the previous case cannot pass for this
            // one's.
            chyba.clear();
            QVERIFY(!VolbyProgramu::zArgumentu(spatne, chyba));
            QVERIFY2(!chyba.isEmpty(), qPrintable(spatne.join(' ')));
        }
    }
};

VORLENTA_TEST_MAIN(TestVolbyProgramu)
#include "test_volbyprogramu.moc"
