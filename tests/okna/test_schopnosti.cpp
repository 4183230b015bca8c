// The one interface the main window knows a capability by: a capability of the test's own,
// registered beside the program's light ones, is made with the window, started once the window
// is up and stopped when it goes; its menu item stands at its place and works, its page stands
// in "Další možnosti ..." and OK takes it, and it adds to the next race.
#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QtTest>

#include "dialogmoznosti.h"
#include "hlavniokno.h"
#include "nabidkaokna.h"
#include "oknovtestu.h"
#include "prikazy.h"
#include "prostreditestu.h"
#include "strankamoznosti.h"
#include "zdrojeschopnosti.h"

using namespace vorlenta;
using namespace vorlenta::test;

namespace {

// An id the one table of the program's commands (prikazy.h) never gives out.
constexpr int PRIKAZ_DVOJNIKA = 49000;
constexpr std::int32_t NEJKRATSI_KOLO_DVOJNIKA = 1234;

class StrankaDvojnika : public StrankaMoznosti {
  public:
    explicit StrankaDvojnika(QStringList& zaznam) : zaznam_(zaznam) {}
    QString nazev() const override { return QStringLiteral("Zkouška"); }
    void uloz() override { zaznam_ << QStringLiteral("uloz"); }

  private:
    QStringList& zaznam_;
};

// Writes down every hook the window calls.
class Dvojnik : public Schopnost {
  public:
    Dvojnik(const ZdrojeSchopnosti& zdroje, QStringList& zaznam) : zaznam_(zaznam) {
        zaznam_ << QStringLiteral("vytvoren");
        zdroje.nabidka.pridejPolozku(MistoNabidky::soubor, QStringLiteral("Zkušební položka"),
                                     PRIKAZ_DVOJNIKA,
                                     [this] { zaznam_ << QStringLiteral("polozka"); });
    }
    ~Dvojnik() override { zaznam_ << QStringLiteral("znicen"); }

    std::vector<StrankaMoznosti*> strankyMoznosti() override {
        return {new StrankaDvojnika(zaznam_)};
    }
    void poMoznostech() override { zaznam_ << QStringLiteral("poMoznostech"); }
    void spust() override { zaznam_ << QStringLiteral("spust"); }
    void zastav() override { zaznam_ << QStringLiteral("zastav"); }
    void pripravZavod(PripravaZavodu& priprava) override {
        priprava.zavod.nejkratsiKoloMs = NEJKRATSI_KOLO_DVOJNIKA;
    }

  private:
    QStringList& zaznam_;
};

}  // namespace

class TestSchopnosti : public QObject {
    Q_OBJECT
  private slots:
    void dvojnikSOknem() {
        QStringList zaznam;
        OknoVTestu o;
        o.zavislosti.schopnosti = [&zaznam, lehke = o.schopnosti](const ZdrojeSchopnosti& z) {
            auto schopnosti = schopnostiProgramu(lehke)(z);
            schopnosti.push_back(std::make_unique<Dvojnik>(z, zaznam));
            return schopnosti;
        };
        QPointer<CHlavniOkno> okno = o.postav();
        QCOMPARE(zaznam, QStringList{QStringLiteral("vytvoren")});
        QTRY_COMPARE(zaznam.size(), 2);
        QCOMPARE(zaznam.last(), QStringLiteral("spust"));
        QVERIFY(okno->schopnost<Dvojnik>() != nullptr);

        // The item follows the light capabilities' own at its place, and its handler runs.
        const QList<QAction*> soubor = okno->menuBar()->actions().at(0)->menu()->actions();
        QAction* polozka = okno->nabidka().akce(PRIKAZ_DVOJNIKA);
        QVERIFY(polozka != nullptr);
        QCOMPARE(soubor.indexOf(polozka),
                 soubor.indexOf(okno->nabidka().akce(PRIKAZ_ULOZIT_VYSLEDKY)) + 1);
        QVERIFY(soubor.at(soubor.indexOf(polozka) + 1)->isSeparator());
        polozka->trigger();
        QCOMPARE(zaznam.last(), QStringLiteral("polozka"));

        // Its page after those of the light capabilities; OK remembers it, then the hook.
        QStringList stranky;
        o.dialogy->dialogy.push_back([&stranky](QDialog& dialog) {
            const auto* seznam = dialog.findChild<QListWidget*>(QStringLiteral("seznamStranek"));
            for (int i = 0; i < seznam->count(); ++i) {
                stranky << seznam->item(i)->text();
            }
            dialog.accept();
            return dialog.result();
        });
        okno->nabidka().akce(PRIKAZ_DALSI_MOZNOSTI)->trigger();
        QCOMPARE(stranky,
                 (QStringList{QStringLiteral("Rychlé čtení"), QStringLiteral("Ředitel závodu"),
                              QStringLiteral("Zkouška")}));
        QCOMPARE(zaznam.mid(zaznam.size() - 2),
                 (QStringList{QStringLiteral("uloz"), QStringLiteral("poMoznostech")}));

        QCOMPARE(okno->nastaveniPristihoZavodu().nejkratsiKoloMs, NEJKRATSI_KOLO_DVOJNIKA);

        // Closed, the window stops it once, then lets it go.
        zaznam.clear();
        okno->close();
        QCOMPARE(zaznam, QStringList{QStringLiteral("zastav")});
        QTRY_VERIFY(okno.isNull());
        QCOMPARE(zaznam, (QStringList{QStringLiteral("zastav"), QStringLiteral("znicen")}));
    }
};

VORLENTA_TEST_MAIN(TestSchopnosti)
#include "test_schopnosti.moc"
