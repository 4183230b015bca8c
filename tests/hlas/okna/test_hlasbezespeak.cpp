// The voice turned on (--hlas) on a machine without espeak-ng: the program says once that the
// voice is not available, and the race runs as it always did.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "hlavniokno.h"
#include "moznostihlasu.h"
#include "oknovtestu.h"
#include "prikazy.h"
#include "prostreditestu.h"
#include "pseudoterminal.h"
#include "skriptovanedialogy.h"
#include "testovacicasovace.h"

using namespace vorlenta;
using namespace vorlenta::test;

// Runs a whole window through a race with the voice asked for but its program out of reach. The
// notices and the dialogs are both logged, and the test compares these logs in full, so a repeated
// message fails it as surely as a missing one.
class TestHlasBezEspeak : public QObject {
    Q_OBJECT
  private slots:
    void jednaZpravaAZavodBezi() {
        QTemporaryDir bezProgramu;  // the PATH: a folder without espeak-ng
        // Kept to be put back at the end, as the environment belongs to the whole process.
        const QByteArray cesta = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bezProgramu.path()));
        // Default options have the voice off, so at first only volby.hlas below asks for it.
        MoznostiHlasu().uloz();

        Pseudoterminal terminal;
        QVERIFY(terminal.platny());
        OknoVTestu o;
        o.schopnosti.hlas = true;
        o.zavislosti.volby.hlas = true;
        o.nastaveni = tovarniSPortem(terminal.slave());
        std::unique_ptr<CHlavniOkno> okno(o.postav());
        const QStringList jednaZprava = {
            QStringLiteral("Hlas: Hlas není k dispozici: program espeak-ng nebyl nalezen. Závod "
                           "poběží bez hlasu.\n\nHlas potřebuje program espeak-ng s českým "
                           "hlasem (balíček espeak-ng).")};
        // A notice beside the window, no box.
        QTRY_COMPARE(okno->oznameni().zaznam(), jednaZprava);
        // The notice must not stop the operator with a dialog.
        QVERIFY(o.dialogy->zaznam.isEmpty());

        // The operator turns the voice on in "Další možnosti ...": no second message.
        o.dialogy->dialogy.push_back([](QDialog& dialog) {
            dialog.findChild<QCheckBox*>(QStringLiteral("hlasZapnuto"))->setChecked(true);
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            return dialog.result();
        });
        // The answer to the dialog has to be queued before this, since triggering the action opens
        // it.
        okno->nabidka().akce(PRIKAZ_DALSI_MOZNOSTI)->trigger();
        // The choice is stored even though the voice can't speak here.
        QVERIFY(MoznostiHlasu::nacti().zapnuto);

        okno->nabidka().akce(PRIKAZ_START_ZAVODU)->trigger();
        QVERIFY(azKeStartu(*okno, *o.casovace));
        QVERIFY(projed(terminal, *okno, *o.casovace, {{.kanal = 1, .cas = 5000}}));
        QVERIFY(projed(terminal, *okno, *o.casovace, {{.kanal = 1, .cas = 9000}}));
        QVERIFY(projed(terminal, *okno, *o.casovace, {{.kanal = 1, .cas = 13500}}));
        // Three crossings give one lap: the one at 5000 opens no counted lap, and 13500 - 9000 =
        // 4500 ms gives "0:04:500".
        QCOMPARE(okno->zavod().stav().TabulkaVysledku[0][SLOUPEC_KOLA], std::string("1"));
        QCOMPARE(okno->zavod().stav().TabulkaVysledku[0][SLOUPEC_POSLEDNI_KOLO],
                 std::string("0:04:500"));
        // Lets anything still queued arrive, so that a late second notice would be in the log
        // compared next.
        QCoreApplication::processEvents();
        QCOMPARE(okno->oznameni().zaznam(), jednaZprava);
        // The options dialog opened above is the only one of the whole run.
        QCOMPARE(o.dialogy->zaznam, QStringList{QStringLiteral("dialog: Další možnosti")});

        MoznostiHlasu().uloz();
        qputenv("PATH", cesta);
    }
};

VORLENTA_TEST_MAIN(TestHlasBezEspeak)
#include "test_hlasbezespeak.moc"
