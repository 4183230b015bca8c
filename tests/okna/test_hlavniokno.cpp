/*
 * Runs the main window with its dialogs, power saving and browser replaced by recorders, then
 * compares what was recorded with what the window shows. noveOkno wires the recorders in and hands
 * back a fresh window; titulekZavodu does its own wiring because it also needs a clock, timers and
 * a serial line. The logs belong to the test object, so they can still be read once a window is
 * gone, while dialogy_ points at a recorder that was handed over. The remembered INI path outlives
 * any window: init erases it, and a test that wants a file loaded at start must store the path
 * before it builds the window.
 */
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "hlaseni.h"
#include "hlavniokno.h"
#include "nastaveni.h"
#include "oknovtestu.h"
#include "prikazy.h"
#include "prostreditestu.h"
#include "pseudoterminal.h"
#include "rozlozeniokna.h"
#include "skriptovanedialogy.h"
#include "snimky.h"
#include "spravcenastaveni.h"
#include "testovacihodiny.h"
#include "ulozenehodnoty.h"
#include "zapissouboru.h"

using namespace vorlenta;
using namespace vorlenta::test;

namespace {

// Power saving as the window asks for it, kept in a log that outlives the window.
class ZaznamUspory : public UsporaEnergie {
  public:
    // Holds a reference only, so the list must live longer than the window that receives this
    // object.
    explicit ZaznamUspory(QStringList& zaznam) : zaznam_(zaznam) {}
    // Reports success on every call, so the tests never cover a refusal.
    bool pozastav() override {
        zaznam_ << QStringLiteral("pozastav");
        return true;
    }
    void obnov() override { zaznam_ << QStringLiteral("obnov"); }

  private:
    QStringList& zaznam_;
};

// Stands in for the browser: a path is noted and nothing opens, so a test can compare the paths
// and their order.
class ZaznamProhlizece : public Prohlizec {
  public:
    explicit ZaznamProhlizece(QStringList& zaznam) : zaznam_(zaznam) {}
    void otevri(const QString& cesta) override { zaznam_ << cesta; }

  private:
    QStringList& zaznam_;
};

// Boxes are answered from the script; each also notes whether a main window was visible.
class DialogyPriStartu : public SkriptovaneDialogy {
  public:
    QList<bool> oknoViditelne;
    // Visibility is noted before the base class handles the message, and each message adds one
    // entry, so a comparison with a one-item list also proves that a single box appeared.
    void zprava(const QString& text, const QString& titulek, Ikona ikona) override {
        bool viditelne = false;
        // The box is not told which window it belongs to, so the top-level widgets are searched.
        // The cast gives null for widgets of other classes, and the && then skips isVisible.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            viditelne = viditelne || (qobject_cast<CHlavniOkno*>(w) && w->isVisible());
        }
        oknoViditelne << viditelne;
        SkriptovaneDialogy::zprava(text, titulek, ikona);
    }
};

// One entry of the menu flattened in display order: a popup is followed directly by its own items.
struct Polozka {
    QString text;
    int id;  // 0 for a popup, -1 for a separator
};

}  // namespace

// Qt Test runs the private slots as tests in the order they are declared, apart from the reserved
// names init, initTestCase and those ending in _data. The helpers therefore stay above the slots
// section. A slot with a _data partner runs once for each row.
class TestHlavniOkno : public QObject {
    Q_OBJECT

    DialogyPriStartu* dialogy_ = nullptr;
    // Calls to the power-saving recorder in order, emptied before each test.
    QStringList uspora_;
    QStringList prohlizec_;
    // Shared by the whole run, so file names must not clash between tests: zapamatovanySouborChybi
    // relies on nobody ever writing smazany.ini.
    QTemporaryDir slozka_;

    // sHistorii: with the race history, whose item the menu holds too.
    CHlavniOkno* noveOkno(bool sHistorii = false) {
        OknoVTestu o;
        o.schopnosti.historie = sHistorii;
        auto dialogy = std::make_unique<DialogyPriStartu>();
        // Taken before the move, since the unique_ptr is empty afterwards. The pointer belongs to
        // the window built last and must not be used once that window is destroyed.
        dialogy_ = dialogy.get();
        o.zavislosti.dialogy = std::move(dialogy);
        o.zavislosti.uspora = std::make_unique<ZaznamUspory>(uspora_);
        o.zavislosti.prohlizec = std::make_unique<ZaznamProhlizece>(prohlizec_);
        // The caller becomes the owner of the window. Everything in o has to be set before this
        // call.
        return o.postav();
    }

    // Writes the text as it is, so a test may pass a damaged one on purpose. The full path comes
    // back, ready to be remembered or scripted as the chosen file.
    QString souborNastaveni(const QString& jmeno, const std::string& text) {
        const QString cesta = slozka_.filePath(jmeno);
        zapisTextovySoubor(cesta.toStdString(), text);
        return cesta;
    }

    // Checks the table as it stands before any race: only the name differs between rows, the other
    // nine cells are fixed. jmena must have POCET_ZAVODNIKU entries, because it is indexed without
    // a check; "-1" is the name expected where none is set.
    static void overPocatecniRadky(CHlavniOkno& okno, const QStringList& jmena) {
        const Tabulka& tabulka = okno.zavod().stav().TabulkaVysledku;
        for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
            const RadekTabulky ocekavany = {
                "( )", jmena[r].toStdString(), "0", "...", "...", "...", "...", "...", "8", "1"};
            // A failed QCOMPARE returns from this helper only; the calling test is marked as
            // failed but goes on.
            QCOMPARE(tabulka[static_cast<std::size_t>(r)], ocekavany);
        }
    }

  private slots:
    // A failure here stops the run before the first init, which matters because init erases the
    // remembered path and would otherwise do so in the user's own settings.
    void initTestCase() {
        QVERIFY(slozka_.isValid());
        // The remembered value of the tests never shares the user's place.
        QVERIFY(QSettings(QStringLiteral("Tamerix"), UlozeneHodnoty::nazevAplikace())
                    .fileName()
                    .contains(QStringLiteral("qttest")));
    }

    // Runs before each test and each data row, so no window starts with a path or log entries left
    // by an earlier one.
    void init() {
        UlozeneHodnoty().smazCestuIniSouboru();
        uspora_.clear();
        prohlizec_.clear();
    }

    // The window is centred on the screen: for 1024x768, (1024 - 380) / 2 = 322 and (768 - 260) /
    // 2 = 254; for 1920x1080, 770 and 410.
    void geometrie_data() {
        QTest::addColumn<QSize>("obrazovka");
        QTest::addColumn<QRect>("ram");  // left, top, right, bottom
        QTest::newRow("1024x768") << QSize(1024, 768) << QRect(QPoint(322, 254), QPoint(702, 514));
        QTest::newRow("1920x1080")
            << QSize(1920, 1080) << QRect(QPoint(770, 410), QPoint(1150, 670));
    }
    void geometrie() {
        QFETCH(QSize, obrazovka);
        QFETCH(QRect, ram);
        const QRect r = obdelnikUvodnihoOkna(obrazovka);
        // The expected right and bottom are left + width and top + height, for example 322 + 380 =
        // 702, whereas QRect::right() would give 701. The result is rebuilt from the same kind of
        // corner so that both sides count alike.
        QCOMPARE(QRect(r.topLeft(), QPoint(r.x() + r.width(), r.y() + r.height())), ram);
        QCOMPARE(r.size(), QSize(380, 260));
    }

    // In a client area of 374x214 the picture leaves (374 - 350) / 2 = 12 at each side. The status
    // line takes the last 16 rows, from 214 - 16 = 198, which leaves 14 rows above the picture and
    // 14 below it.
    void rozlozeniKlienta() {
        QCOMPARE(obdelnikUvodnihoObrazku(QSize(374, 214)), QRect(12, 14, 350, 170));
        QCOMPARE(obdelnikStavovehoRadku(QSize(374, 214)), QRect(0, 198, 374, 16));
    }

    void prvniSpusteni() {
        std::unique_ptr<CHlavniOkno> okno(noveOkno());
        // Building the window does not show it; that is left to the caller.
        QVERIFY(!okno->isVisible());
        QVERIFY(dialogy_->zaznam.isEmpty());
        QCOMPARE(okno->textStavu(), QStringLiteral("Nebyl nahrán žádný inicializační soubor."));
        QCOMPARE(okno->nabidka().akce(PRIKAZ_AUTOMATICKE_NAHRAVANI)->text(), QStringLiteral("OFF"));
        QVERIFY(!okno->spravce().AutomatickeNahravani);
        overPocatecniRadky(*okno, QStringList(8, QStringLiteral("-1")));
        // This value is set even though nothing was loaded, while the track length stays empty, so
        // an untouched start is not the same as factory settings.
        QCOMPARE(okno->nastaveni()[ZOBRAZENI_ZAVODNIKU], std::string("1"));
        QCOMPARE(okno->nastaveni()[DELKA_DRAHY], std::string());
        QCOMPARE(okno->windowTitle(),
                 QStringLiteral("..:: Základní program modelové autodráhy Vorlenta ::.."));
        QCOMPARE(uspora_, QStringList{QStringLiteral("pozastav")});
        // These two timers run from construction on, before the window is shown; the ids in the
        // loop below must still be idle.
        QVERIFY(okno->casovace().bezi(CASOVAC_OKNA_ODPOCTU));
        QCOMPARE(okno->casovace().interval(CASOVAC_OKNA_ODPOCTU), 100);
        QVERIFY(okno->casovace().bezi(CASOVAC_HODIN));
        QCOMPARE(okno->casovace().interval(CASOVAC_HODIN), 1131);
        for (int id : {1, 2, 3, 5, 6, 8}) {
            QVERIFY(!okno->casovace().bezi(id));
        }
        QVERIFY(okno->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(
            !(okno->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

        okno->show();
        // The frame and the layout are settled only once the window is on screen, so the sizes are
        // measured after this wait.
        QVERIFY(QTest::qWaitForWindowExposed(okno.get()));
        // The frame size includes the title bar and borders. Equal minimum and maximum sizes then
        // keep the user from resizing the window.
        QCOMPARE(okno->frameGeometry().size(), QSize(380, 260));
        QCOMPARE(okno->minimumSize(), okno->maximumSize());
        // The labels are found by object name, so renaming them in the window breaks this test.
        // The pointers are checked before use.
        auto* radek = okno->findChild<QLabel*>(QStringLiteral("StavovyRadek"));
        auto* obrazek = okno->findChild<QLabel*>(QStringLiteral("UvodniObrazek"));
        QVERIFY(radek && obrazek);
        QCOMPARE(obrazek->pixmap().size(), QSize(350, 170));
        QCOMPARE(obrazek->size(), QSize(350, 170));
        QCOMPARE(radek->height(), 16);
        // QRect::bottom() is the last row inside the rectangle, so adding 1 gives the height of
        // the area when the line rests on its lower edge.
        QCOMPARE(radek->geometry().bottom() + 1, okno->centralWidget()->height());
        QCOMPARE(radek->font().pointSize(), 9);
        QCOMPARE(radek->textFormat(), Qt::PlainText);  // it shows a file's path, never markup
        // Every item of the bar is in view, none behind the overflow button.
        QVERIFY(!okno->menuBar()->actionGeometry(okno->nabidka().akce(PRIKAZ_KONEC)).isEmpty());
        QVERIFY(okno->menuBar()->actionGeometry(okno->nabidka().akce(PRIKAZ_KONEC)).right() <
                okno->menuBar()->width());
        QVERIFY(!okno->windowIcon().isNull());
        ulozSnimek(*okno, QStringLiteral("hlavniokno"));
    }

    void zapamatovanySouborChybi() {
        const QString cesta = slozka_.filePath(QStringLiteral("smazany.ini"));
        // The path is stored first because the window reads it while it is being built. The file
        // itself is never created.
        UlozeneHodnoty().ulozCestuIniSouboru(cesta);
        std::unique_ptr<CHlavniOkno> okno(noveOkno());
        QCOMPARE(dialogy_->zaznam,
                 QStringList{QStringLiteral(
                     "Chyba: Chyba pri manipulaci (vytváření/otevírání) s INI souborem!")});
        QCOMPARE(dialogy_->ikony, QList<Ikona>{Ikona::chyba});
        // One entry, and false: the error appears once, before the window can be seen.
        QCOMPARE(dialogy_->oknoViditelne, QList<bool>{false});
        // The missing file is reported but not forgotten: the status line still shows its path,
        // automatic loading stays on and the stored path is unchanged.
        QCOMPARE(okno->textStavu(), SpravceNastaveni::zkratCestu(cesta));
        QCOMPARE(okno->nabidka().akce(PRIKAZ_AUTOMATICKE_NAHRAVANI)->text(), QStringLiteral("ON"));
        QVERIFY(okno->spravce().AutomatickeNahravani);
        // Comparing the whole object shows that, apart from this one value, the failed load left
        // the settings as they are when newly constructed.
        Nastaveni ocekavane;
        ocekavane[ZOBRAZENI_ZAVODNIKU] = "1";
        QCOMPARE(okno->nastaveni(), ocekavane);
        overPocatecniRadky(*okno, QStringList(8, QStringLiteral("-1")));
        QCOMPARE(UlozeneHodnoty().cestaIniSouboru(), cesta);
    }

    void zapamatovanySouborNacten() {
        Nastaveni n;
        n.nastavTovarni();
        // The file says "0" on purpose: the "1" expected below can then come only from the window,
        // which overrides the loaded value.
        n[ZOBRAZENI_ZAVODNIKU] = "0";
        n[indexJmena(2)] = "Řehoř";
        UlozeneHodnoty().ulozCestuIniSouboru(
            souborNastaveni(QStringLiteral("zavod.ini"), n.SestavTextNastaveni()));
        std::unique_ptr<CHlavniOkno> okno(noveOkno());
        QVERIFY(dialogy_->zaznam.isEmpty());
        QCOMPARE(okno->nastaveni()[ZOBRAZENI_ZAVODNIKU], std::string("1"));
        QCOMPARE(okno->nastaveni()[POCET_KOL], std::string("12"));
        // Index 2 is the third racer. The factory settings name the first two, and the last five
        // stay without a name.
        overPocatecniRadky(*okno, {QStringLiteral("Závodník 1"), QStringLiteral("Závodník 2"),
                                   QStringLiteral("Řehoř"), "-1", "-1", "-1", "-1", "-1"});
        // Relies on the ids between these two commands being consecutive, 40002 to 40007 in the
        // menu. A complete load ticks all six.
        for (int id = PRIKAZ_DELKA_A_MERITKO; id <= PRIKAZ_KOMUNIKACNI_KANAL; ++id) {
            QVERIFY(okno->nabidka().jeZaskrtnuta(id));
        }
    }

    void zapamatovanySouborPoskozeny() {
        Nastaveni n;
        n.nastavTovarni();
        std::string text = n.SestavTextNastaveni();
        // Cuts the text from this key to its end, so the keys before it can still be read. If the
        // key were renamed, find would return npos and erase would throw.
        text.erase(text.find("BarevneSchema"));
        UlozeneHodnoty().ulozCestuIniSouboru(souborNastaveni(QStringLiteral("vadny.ini"), text));
        QPointer<CHlavniOkno> okno = noveOkno();
        QCOMPARE(
            dialogy_->zaznam,
            QStringList{QStringLiteral("Chyba: Chyba při nahrávání INI souboru [BarevneSchema].")});
        QCOMPARE(dialogy_->oknoViditelne, QList<bool>{false});
        // A load that fails midway is not rolled back: the port read before the gap is kept, and
        // the missing colour scheme stays empty.
        QCOMPARE(okno->nastaveni()[KOMUNIKACNI_PORT], std::string("COM1"));
        QCOMPARE(okno->nastaveni()[BAREVNE_SCHEMA], std::string());
        // Only automatic counting is ticked, the same state as in a window started without any
        // file.
        for (int id = PRIKAZ_DELKA_A_MERITKO; id <= PRIKAZ_KOMUNIKACNI_KANAL; ++id) {
            QCOMPARE(okno->nabidka().jeZaskrtnuta(id), id == PRIKAZ_AUTOMATICKE_POCITANI);
        }
        QCOMPARE(okno->nabidka().akce(PRIKAZ_AUTOMATICKE_NAHRAVANI)->text(), QStringLiteral("ON"));
    }

    // Built with the race history, as the expected list contains its item.
    void nabidka() {
        std::unique_ptr<CHlavniOkno> okno(noveOkno(true));
        QList<Polozka> polozky;
        // Goes one level deep: each entry of the bar, then the items of its popup. Entries without
        // a popup, such as "OFF" and "Konec", carry their own command id.
        for (QAction* a : okno->menuBar()->actions()) {
            polozky << Polozka{a->text(), a->menu() ? 0 : a->data().toInt()};
            if (a->menu()) {
                for (QAction* b : a->menu()->actions()) {
                    polozky << Polozka{b->text(), b->isSeparator() ? -1 : b->data().toInt()};
                }
            }
        }
        // Order, separators and mnemonics all count. The key after the tab is part of the label
        // only, as the check for empty shortcuts below shows.
        const QList<Polozka> ocekavane = {
            {"So&ubor", 0},
            {"Tová&rní nastavení\tAlt+R", 40010},
            {"", -1},
            {"&Uložit nastavení do souboru ...\tAlt+U", 40012},
            {"Načís&t z INI souboru ...\tAlt+T", 40011},
            {"", -1},
            {"&Historie závodů ...", PRIKAZ_HISTORIE_ZAVODU},
            {"Uložit &výsledky ...", PRIKAZ_ULOZIT_VYSLEDKY},
            {"", -1},
            {"Přerušit &závod\tMezerník", PRIKAZ_PRERUSIT_ZAVOD},
            {"&Start závodu ...", 40001},
            {"&Nastavení", 0},
            {"&Délka a měřítko dráhy ...\tAlt+D", 40002},
            {"&Přepnutí zobrazení ...\tAlt+P", 40003},
            {"&Funkce automatického počítání ...\tAlt+F", 40004},
            {"N&astavení závodníků ...\tAlt+A", 40005},
            {"P&očet okruhů jedné jízdy ...\tAlt+O", 40006},
            {"", -1},
            {"Na&stavení komunikačního kanálu ...\tAlt+S", 40007},
            {"", -1},
            {"Další &možnosti ...", PRIKAZ_DALSI_MOZNOSTI},
            {"&Typ závodu ...", PRIKAZ_TYP_ZAVODU},
            {"&O aplikaci", 0},
            {"Nápově&da\tAlt+D", 40014},
            {"", -1},
            {"O aplikaci ...", 40008},
            {"OFF", 40013},
            {"Konec", 40009},
        };
        // The sizes are compared first so that the loop cannot index past the shorter list.
        QCOMPARE(polozky.size(), ocekavane.size());
        for (qsizetype i = 0; i < polozky.size(); ++i) {
            QCOMPARE(polozky[i].text, ocekavane[i].text);
            QCOMPARE(polozky[i].id, ocekavane[i].id);
        }
        // The object name is built from the id, for example akce40001, so the ids are part of what
        // other code can look up.
        for (int id = 40001; id <= 40014; ++id) {
            QAction* a = okno->nabidka().akce(id);
            QVERIFY(a);
            QCOMPARE(a->objectName(), QStringLiteral("akce%1").arg(id));
            QVERIFY(a->shortcut().isEmpty());
            QCOMPARE(okno->nabidka().jeZaskrtnuta(id), id == PRIKAZ_AUTOMATICKE_POCITANI);
        }
        QCOMPARE(okno->nabidka().akce(PRIKAZ_AUTOMATICKE_NAHRAVANI)->statusTip(),
                 QStringLiteral("Aktivuje automatické nahrávání INI souboru"));
        // A click does not take the mark away; only the program does.
        okno->nabidka().akce(PRIKAZ_AUTOMATICKE_POCITANI)->trigger();
        QVERIFY(okno->nabidka().jeZaskrtnuta(PRIKAZ_AUTOMATICKE_POCITANI));
        okno->nabidka().akce(PRIKAZ_ZAVODNICI)->trigger();
        QVERIFY(!okno->nabidka().jeZaskrtnuta(PRIKAZ_ZAVODNICI));
        okno->oznac(PRIKAZ_ZAVODNICI, true);
        QVERIFY(okno->nabidka().jeZaskrtnuta(PRIKAZ_ZAVODNICI));
        // Only the label changes; the command is still found under the same id.
        okno->nabidka().nastavText(PRIKAZ_START_ZAVODU, QStringLiteral("Restart závodu ..."));
        QCOMPARE(okno->nabidka().akce(40001)->text(), QStringLiteral("Restart závodu ..."));
        // The position counts entries of the bar from 0, so this disables the whole first popup.
        okno->nabidka().povolPozici(0, false);
        QVERIFY(!okno->menuBar()->actions().at(0)->isEnabled());
    }

    // The menu reaches the configuration, which works on the window's own menu, status line,
    // remembered file and settings, with the window as the parent of its dialogs.
    void nastaveniZNabidky() {
        std::unique_ptr<CHlavniOkno> okno(noveOkno());
        // The steps from here on share one window and build on each other: the factory values
        // loaded now are the ones saved to the file further down.
        okno->nabidka().akce(PRIKAZ_TOVARNI_NASTAVENI)->trigger();
        QCOMPARE(okno->textStavu(), QStringLiteral("Tovární nastavení bylo úspěšně nahráno."));
        for (int id = PRIKAZ_DELKA_A_MERITKO; id <= PRIKAZ_KOMUNIKACNI_KANAL; ++id) {
            QVERIFY(okno->nabidka().jeZaskrtnuta(id));
        }
        QCOMPARE(okno->nastaveni()[POCET_KOL], std::string("12"));

        QStringList titulky;
        for (int id = PRIKAZ_DELKA_A_MERITKO; id <= PRIKAZ_KOMUNIKACNI_KANAL; ++id) {
            // The handler is queued before the command is triggered, because the dialog is
            // answered from inside trigger(). A dialog with a wrong parent leaves an empty string,
            // which the check after the loop finds. Rejecting it keeps the settings as they were.
            dialogy_->dialogy.push_back([&, okno = okno.get()](QDialog& dialog) {
                titulky << (dialog.parentWidget() == okno ? dialog.windowTitle() : QString());
                return int(QDialog::Rejected);
            });
            okno->nabidka().akce(id)->trigger();
        }
        // Six titles for six commands: each handler was used once.
        QCOMPARE(titulky.size(), 6);
        QCOMPARE(titulky.first(), QStringLiteral("Délka a měřítko dráhy"));
        QVERIFY(!titulky.contains(QString()));

        // "OFF" asks first; No changes nothing.
        dialogy_->odpovedi.push_back(false);
        okno->nabidka().akce(PRIKAZ_AUTOMATICKE_NAHRAVANI)->trigger();
        QCOMPARE(dialogy_->zaznam.last(),
                 QStringLiteral("Otázka: Následující akce uloží příznak automatického nahrávání "
                                "INI souboru. Pokračovat?"));
        QCOMPARE(okno->nabidka().akce(PRIKAZ_AUTOMATICKE_NAHRAVANI)->text(), QStringLiteral("OFF"));

        const QString cesta = slozka_.filePath(QStringLiteral("z nabidky.ini"));
        // Saving does more than write the file: the chosen path becomes the window's own and the
        // remembered one, and the label turns to "ON".
        dialogy_->soubory.push_back(cesta);
        okno->nabidka().akce(PRIKAZ_ULOZIT_DO_SOUBORU)->trigger();
        QCOMPARE(okno->cestaIniSouboru(), cesta);
        QCOMPARE(UlozeneHodnoty().cestaIniSouboru(), cesta);
        QCOMPARE(okno->nabidka().akce(PRIKAZ_AUTOMATICKE_NAHRAVANI)->text(), QStringLiteral("ON"));
        QCOMPARE(okno->textStavu(), QStringLiteral("Data byla úspěšně nahrána."));
        QVERIFY(QFile::exists(cesta));

        // The second file differs in the number of laps, so both loads must be visible: 12 becomes
        // 3, and the first file brings 12 back.
        Nastaveni triKola;
        triKola.nastavTovarni();
        triKola[POCET_KOL] = "3";
        dialogy_->soubory.push_back(
            souborNastaveni(QStringLiteral("tri kola.ini"), triKola.SestavTextNastaveni()));
        okno->nabidka().akce(PRIKAZ_NACIST_ZE_SOUBORU)->trigger();
        QCOMPARE(okno->nastaveni()[POCET_KOL], std::string("3"));
        dialogy_->soubory.push_back(cesta);
        okno->nabidka().akce(PRIKAZ_NACIST_ZE_SOUBORU)->trigger();
        QCOMPARE(okno->nastaveni()[POCET_KOL], std::string("12"));

        // With a path remembered and the answer Yes, the same command now erases the path and the
        // label returns to "OFF".
        dialogy_->odpovedi.push_back(true);
        okno->nabidka().akce(PRIKAZ_AUTOMATICKE_NAHRAVANI)->trigger();
        QCOMPARE(okno->nabidka().akce(PRIKAZ_AUTOMATICKE_NAHRAVANI)->text(), QStringLiteral("OFF"));
        QCOMPARE(UlozeneHodnoty().cestaIniSouboru(), QString());
        QCOMPARE(okno->textStavu(), QStringLiteral("Konfigurační data byla smazána z registru."));
        QVERIFY(!dialogy_->zaznam.join(QLatin1Char('\n')).contains(QStringLiteral("CHYBI")));
    }

    void konecObnoviUsporuEnergie_data() {
        QTest::addColumn<bool>("zaviraciTlacitko");
        QTest::newRow("Konec") << false;
        QTest::newRow("zavírací tlačítko") << true;
    }
    void konecObnoviUsporuEnergie() {
        QFETCH(bool, zaviraciTlacitko);
        // The window deletes itself when it ends, so a unique_ptr would delete it a second time.
        // QPointer turns null instead and shows when that has happened.
        QPointer<CHlavniOkno> okno = noveOkno();
        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno));
        if (zaviraciTlacitko) {
            okno->close();
        } else {
            okno->nabidka().akce(PRIKAZ_KONEC)->trigger();
        }
        // The deletion may need a turn of the event loop, hence the repeated check. The log is
        // read only afterwards, when a call made during destruction is in it too.
        QTRY_VERIFY(okno.isNull());
        QCOMPARE(uspora_, (QStringList{QStringLiteral("pozastav"), QStringLiteral("obnov")}));
    }

    void oAplikaci() {
        std::unique_ptr<CHlavniOkno> okno(noveOkno());
        QStringList texty;
        QWidget* vlastnik = nullptr;
        // Runs inside trigger(), while the dialog exists. The texts are copied and the parent
        // kept, because the dialog may be gone by the time they are compared.
        dialogy_->dialogy.push_back([&](QDialog& dialog) {
            dialog.show();
            const bool vystaven = QTest::qWaitForWindowExposed(&dialog);
            for (QLabel* l : dialog.findChildren<QLabel*>()) {
                if (!l->text().isEmpty()) {
                    texty << l->text();
                }
            }
            // QVERIFY cannot be used in a lambda that returns a value, so a dialog that never
            // appeared is passed on as a null parent and fails the last comparison.
            vlastnik = vystaven ? dialog.parentWidget() : nullptr;
            ulozSnimek(dialog, QStringLiteral("oaplikaci"));
            return int(QDialog::Accepted);
        });
        okno->nabidka().akce(PRIKAZ_O_APLIKACI)->trigger();
        QCOMPARE(dialogy_->zaznam, QStringList{QStringLiteral("dialog: O aplikaci")});
        QVERIFY(texty.contains(
            QStringLiteral("Základní program pro českou digitální autodráhu Vorlenta.")));
        QCOMPARE(texty.filter(QStringLiteral("Tamerix")).size(), 1);
        QCOMPARE(vlastnik, okno.get());
    }

    // Beside the executable, else in the installed data; never from the working folder. The
    // data path is the test's own, so an installation on this machine cannot stand in.
    void napoveda() {
        QTemporaryDir data;
        // Kept so that the environment can be put back for the tests that follow.
        const QByteArray datovaCesta = qgetenv("XDG_DATA_DIRS");
        qputenv("XDG_DATA_DIRS", data.path().toUtf8());
        std::unique_ptr<CHlavniOkno> okno(noveOkno());
        const QString predtim = QDir::currentPath();
        // Moving to another working folder would expose a path built relative to it.
        QDir::setCurrent(QDir::tempPath());
        // Nothing is installed yet, so the path beside the executable is expected. The same window
        // must open the installed copy after it appears, which means the search is made at each
        // click and not at start.
        okno->nabidka().akce(PRIKAZ_NAPOVEDA)->trigger();
        // QFile::copy does not create folders, so the target folder has to exist first.
        QDir(data.path()).mkpath(QStringLiteral("vorlenta/soubory"));
        const QString nainstalovana =
            data.filePath(QStringLiteral("vorlenta/soubory/Napoveda.htm"));
        QVERIFY(QFile::copy(
            QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../resources/soubory/Napoveda.htm"),
            nainstalovana));
        okno->nabidka().akce(PRIKAZ_NAPOVEDA)->trigger();
        QDir::setCurrent(predtim);
        qputenv("XDG_DATA_DIRS", datovaCesta);
        QCOMPARE(prohlizec_, (QStringList{QCoreApplication::applicationDirPath() +
                                              QStringLiteral("/soubory/Napoveda.htm"),
                                          nainstalovana}));
    }

    // The engine's title reaches the window through its controller: the race clock's tick
    // once the race time runs.
    void titulekZavodu() {
        Pseudoterminal terminal;
        QVERIFY(terminal.platny());
        // Kept for the whole test, since its timers are ticked by hand below. The window is
        // declared later and so is destroyed before it.
        OknoVTestu o;
        auto hodiny = std::make_unique<TestovaciHodiny>();
        // The clock is handed over in the next step; this pointer lets the test go on setting its
        // time.
        TestovaciHodiny* h = hodiny.get();
        o.zavislosti.hodiny = std::move(hodiny);
        o.zavislosti.slozkaZaznamu = slozka_.filePath(QStringLiteral("zavody"));
        // The slave end of the pseudoterminal serves as the serial port, and the test plays the
        // track at the other end.
        o.nastaveni = tovarniSPortem(terminal.slave());
        std::unique_ptr<CHlavniOkno> okno(o.postav());
        okno->OnStartZavodu();
        QVERIFY(projed(terminal, *okno, *o.casovace, {{.kanal = 1, .cas = 1000}}));
        QVERIFY(zahajZavod(*okno, *o.casovace));
        QVERIFY(o.casovace->tikni(CASOVAC_OKNA_ODPOCTU));
        QVERIFY(projed(terminal, *okno, *o.casovace, {{.kanal = 1, .cas = 5000}}));
        // The first clock tick comes at 10000 and the second at 93456. The title shows the
        // difference, 83456 ms, which is 1 minute, 23 seconds and 456 thousandths.
        h->nastav(10000);
        QVERIFY(o.casovace->tikni(CASOVAC_HODIN));
        h->nastav(93456);
        QVERIFY(o.casovace->tikni(CASOVAC_HODIN));
        QCOMPARE(okno->windowTitle(),
                 QString::fromStdString(okno->zavod().titulekTabule() + hlaseni::TITULEK_CAS) +
                     QStringLiteral("1:23:456"));
    }
};

// Has to follow the complete class. The .moc include after it is needed because a class with
// Q_OBJECT is defined in a .cpp file.
VORLENTA_TEST_MAIN(TestHlavniOkno)
#include "test_hlavniokno.moc"
