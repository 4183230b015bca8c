// "Rychlé čtení" on the main window: off until the operator turns it on in "Další možnosti ...",
// remembered, taken by the race at its next start; --rychle-cteni turns it on for one run.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QTest>

#include "oknovtestu.h"
#include "prikazy.h"
#include "prostreditestu.h"
#include "pseudoterminal.h"
#include "rychlecteni.h"
#include "snimky.h"
#include "ulozenehodnoty.h"

using namespace vorlenta;
using namespace vorlenta::test;

namespace {

// The page of the dialog: its check box ticked or cleared, and what the page shows.
struct Stranka {
    bool zapnuto = false;
    bool poznamka = false;
};

}  // namespace

class TestRychleCteni : public QObject {
    Q_OBJECT

    // Builds the window on a pseudo-terminal, optionally runs the dialog ticking the box, then
    // starts a race; how the race reads the line.
    static bool zavodCteRychle(bool zPrikazoveRadky, std::optional<bool> zaskrtnout,
                               Stranka* videno = nullptr) {
        Pseudoterminal terminal;
        OknoVTestu test;
        test.zavislosti.volby.rychleCteni = zPrikazoveRadky;
        test.nastaveni = tovarniSPortem(terminal.slave());
        CHlavniOkno* okno = test.postav();
        if (zaskrtnout) {
            test.dialogy->dialogy.push_back([&](QDialog& dialog) {
                auto* policko = dialog.findChild<QCheckBox*>(QStringLiteral("rychleCteni"));
                if (videno != nullptr) {
                    videno->zapnuto = policko->isChecked();
                    videno->poznamka = dialog.findChild<QLabel*>(QStringLiteral("zPrikazoveRadky"));
                }
                policko->setChecked(*zaskrtnout);
                if (*zaskrtnout) {
                    dialog.show();
                    ulozSnimek(dialog, QStringLiteral("moznosti-rychle-cteni"));
                }
                dialog.accept();
                return dialog.result();
            });
            okno->nabidka().akce(PRIKAZ_DALSI_MOZNOSTI)->trigger();
        }
        okno->nabidka().akce(PRIKAZ_START_ZAVODU)->trigger();
        const bool rychle = okno->rizeni().kanal().jeOtevreny() && okno->rizeni().rychleCteni();
        okno->close();
        return rychle;
    }

  private slots:
    void init() { UlozeneHodnoty().ulozMoznost(RychleCteni::STRANKA, RychleCteni::KLIC, false); }

    void vypnutoDokudSeNezapne() {
        QVERIFY(!zavodCteRychle(false, std::nullopt));
        Stranka videno;
        QVERIFY(zavodCteRychle(false, true, &videno));
        QVERIFY(!videno.zapnuto && !videno.poznamka);
        // Remembered for the next run of the program.
        QVERIFY(UlozeneHodnoty().moznost(RychleCteni::STRANKA, RychleCteni::KLIC).toBool());
        QVERIFY(zavodCteRychle(false, std::nullopt));
        QVERIFY(!zavodCteRychle(false, false, &videno));
        QVERIFY(videno.zapnuto);
    }

    void zPrikazoveRadky() {
        Stranka videno;
        QVERIFY(zavodCteRychle(true, false, &videno));
        QVERIFY(videno.poznamka);
        QVERIFY(!UlozeneHodnoty().moznost(RychleCteni::STRANKA, RychleCteni::KLIC).toBool());
    }
};

VORLENTA_TEST_MAIN(TestRychleCteni)
#include "test_rychlecteni.moc"
