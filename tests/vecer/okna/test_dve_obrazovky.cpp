// Two screens (the offscreen platform's two, from dve-obrazovky.json): the operator's screen
// and a TV chosen for the board on the page "Obrazovky". The start sequence and the board go
// onto the TV; the evening's window opens on the operator's screen, an ordinary window.
#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "hlavniokno.h"
#include "obrazovkatabule.h"
#include "oknovecera.h"
#include "oknovtestu.h"
#include "prikazy.h"
#include "prostreditestu.h"
#include "pseudoterminal.h"
#include "schopnostklubu.h"
#include "schopnostvecera.h"
#include "soupiska.h"
#include "ulozenehodnoty.h"

using namespace vorlenta;
using namespace vorlenta::test;

// One slot walks a single window through the whole evening start: stored screen choice, window,
// evening with one round, start sequence, board, evening's window. Each step relies on the state
// left by the one before, so their order matters.
class TestDveObrazovky : public QObject {
    Q_OBJECT

    Pseudoterminal terminal_;
    // Holds the race logs and the evening's file; the directory is deleted with the test object.
    QTemporaryDir slozka_;

  private slots:
    void tabuleNaTelevizi() {
        // A failed QCOMPARE leaves the slot, so at(1) below is reached only when a second screen
        // exists.
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QScreen* obsluha = QGuiApplication::primaryScreen();
        QScreen* tv = QGuiApplication::screens().at(1);
        QCOMPARE(tv->name(), QStringLiteral("TV"));
        QCOMPARE(obrazovkaObsluhy(), tv);  // the board on the primary: the TV is the other one
        // The choice is stored by the screen's name and before the window is built, so the window
        // already opens on the TV. The two roles then swap: the board takes the TV and the
        // operator gets the primary screen.
        UlozeneHodnoty().ulozMoznost(QString::fromLatin1(STRANKA_OBRAZOVEK),
                                     QString::fromLatin1(KLIC_OBRAZOVKY_TABULE), tv->name());
        QCOMPARE(obrazovkaTabule(), tv);
        QCOMPARE(obrazovkaObsluhy(), obsluha);

        QVERIFY(terminal_.platny());
        OknoVTestu o;
        o.schopnosti.klub = true;
        o.schopnosti.vecer = true;
        o.zavislosti.slozkaZaznamu = slozka_.filePath(QStringLiteral("zavody"));
        o.nastaveni = tovarniSPortem(terminal_.slave());
        std::unique_ptr<CHlavniOkno> okno(o.postav());
        // The unique_ptr owns the window; deletion on close would free it a second time.
        okno->setAttribute(Qt::WA_DeleteOnClose, false);
        okno->show();
        QVERIFY(tv->geometry().contains(okno->frameGeometry().center()));

        QString chyba;
        Soupiska* soupiska = okno->schopnost<SchopnostKlubu>()->soupiska(chyba);
        QVERIFY2(soupiska, qPrintable(chyba));
        Vecer vecer{.klic = "dve", .nazev = "Večer", .datum = "2027-01-19", .kanalu = 2};
        for (const char* jmeno : {"Adam Bílý", "Bára Černá"}) {
            // The entrants carry the ids the roster hands out, so the racers must be added there
            // first.
            vecer.ucastnici.push_back({.id = soupiska->pridej({.jmeno = jmeno})});
        }
        vecer.rundy = {{.typ = TypZavodu::naKola, .kol = 2}};
        auto* schopnost = okno->schopnost<SchopnostVecera>();
        QCOMPARE(schopnost->sluzba().nastav(vecer, slozka_.filePath(QStringLiteral("v.json"))),
                 QString());
        okno->nabidka().akce(PRIKAZ_DALSI_ROZJIZDKA)->trigger();
        QVERIFY(azNaTabuli(*okno, *o.casovace));
        // Earlier only the window's centre had to lie on the TV; with the board up, its frame must
        // cover the screen exactly.
        QCOMPARE(okno->frameGeometry(), tv->geometry());

        okno->nabidka().akce(PRIKAZ_KLUBOVY_VECER)->trigger();
        OknoVecera* oknoVecera = schopnost->okno();
        QVERIFY(oknoVecera && oknoVecera->isVisible());
        QVERIFY(obsluha->geometry().contains(oknoVecera->frameGeometry().center()));
        QVERIFY(!oknoVecera->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        okno.reset();
    }
};

VORLENTA_TEST_MAIN(TestDveObrazovky)
#include "test_dve_obrazovky.moc"
