// The page "Hlas": off until turned on, every kind on, the racers named as in the settings; what
// it shows on OK is what the voice takes next.
#include <QCheckBox>
#include <QLabel>
#include <QtTest>

#include "dialogmoznosti.h"
#include "nastaveni.h"
#include "prostreditestu.h"
#include "snimky.h"
#include "strankahlasu.h"
#include "ulozenehodnoty.h"

using namespace vorlenta;

// Follows the options in a circle: stored defaults into the page, changes made through its check
// boxes, back to the store on OK, and from there into a second page. The boxes are found by object
// name, so those names must stay as they are.
class TestStrankaHlasu : public QObject {
    Q_OBJECT

    static QCheckBox* volba(const QWidget& stranka, const QString& jmeno) {
        return stranka.findChild<QCheckBox*>(jmeno);
    }

  private slots:
    // Qt Test calls init() before each test function, so each starts from the default options.
    void init() { MoznostiHlasu().uloz(); }
    void cleanupTestCase() { MoznostiHlasu().uloz(); }

    void ukazujeAUklada() {
        Nastaveni nastaveni;
        nastaveni.nastavTovarni();
        nastaveni[indexJmena(0)] = "Jiří Novák";
        nastaveni[indexJmena(1)] = "Kateřina Dvořáková";
        // An empty name must still get a row, shown with a placeholder.
        nastaveni[indexJmena(2)] = "";
        DialogMoznosti dialog;
        auto* stranka = new StrankaHlasu(nastaveni, false);
        dialog.pridejStranku(stranka);
        QVERIFY(!MoznostiHlasu::nacti().zapnuto);
        QVERIFY(!volba(*stranka, QStringLiteral("hlasZapnuto"))->isChecked());
        // With the voice off, a kind can't be changed but keeps its tick, so turning the voice on
        // brings the choice back.
        QVERIFY(!volba(*stranka, QStringLiteral("hlasCil"))->isEnabled());
        QVERIFY(volba(*stranka, QStringLiteral("hlasCil"))->isChecked());
        // Object names and labels count racers from 1, the settings from 0: hlasKola2 shows
        // indexJmena(1) and sets kolaZavodniku[1].
        QCOMPARE(volba(*stranka, QStringLiteral("hlasKola2"))->text(),
                 QStringLiteral("2. Kateřina Dvořáková"));
        QCOMPARE(volba(*stranka, QStringLiteral("hlasKola3"))->text(),
                 QStringLiteral("3. (bez závodníka)"));

        volba(*stranka, QStringLiteral("hlasZapnuto"))->setChecked(true);
        QVERIFY(volba(*stranka, QStringLiteral("hlasCil"))->isEnabled());
        volba(*stranka, QStringLiteral("hlasNejrychlejsiKolo"))->setChecked(false);
        volba(*stranka, QStringLiteral("hlasKola2"))->setChecked(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ulozSnimek(dialog, QStringLiteral("hlas-stranka"));
        // Accepting the dialog is what stores the page's options; the comparison below reads them
        // back from the store.
        dialog.accept();

        // Starts from the defaults and changes just the three values clicked above, so any other
        // option altered on the way fails the comparison.
        MoznostiHlasu ocekavane;
        ocekavane.zapnuto = true;
        ocekavane.nejrychlejsiKolo = false;
        ocekavane.kolaZavodniku[1] = true;
        QCOMPARE(MoznostiHlasu::nacti(), ocekavane);
        StrankaHlasu znovu(nastaveni, true);
        QCOMPARE(znovu.moznosti(), ocekavane);
        QVERIFY(znovu.findChild<QLabel*>(QStringLiteral("hlasPoznamka")));
    }
};

VORLENTA_TEST_MAIN(TestStrankaHlasu)
#include "test_strankahlasu.moc"
