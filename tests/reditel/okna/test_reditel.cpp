// The race director's tools in the main window during a race on a pseudo-terminal, tick by
// tick: the shortest lap set on its page, a crossing counted twice, the track call by the space
// bar with a crossing during it, the band and the marks on the board, lap corrections by the
// keys and by a row's context menu, a refused one, penalties and warnings from a row's context
// menu through a window that stops nothing, the jump start's rule on the page, and the race log
// replayed to the same table.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "dialogmoznosti.h"
#include "hlaseni.h"
#include "hlavniokno.h"
#include "oknopenalizace.h"
#include "oknovtestu.h"
#include "prehranizaznamu.h"
#include "prikazy.h"
#include "prostreditestu.h"
#include "pseudoterminal.h"
#include "schopnostreditele.h"
#include "sekvencestartu.h"
#include "snimky.h"
#include "tabule.h"
#include "volbyreditele.h"

using namespace vorlenta;
using namespace vorlenta::test;

namespace {

const QString kZvukPreruseni = QString::fromUtf8(hlaseni::ZVUK_PRERUSENI);

}  // namespace

class TestReditel : public QObject {
    Q_OBJECT

    Pseudoterminal terminal_;
    QTemporaryDir slozka_;
    std::unique_ptr<CHlavniOkno> okno_;
    TestovaciCasovace* c_ = nullptr;
    SkriptovaneDialogy* d_ = nullptr;

    const SnimekZavodu& snimek() const { return *okno_->rizeni().snimek(); }
    const std::string& bunka(int radek, int sloupec) const {
        return snimek().tabulka[static_cast<std::size_t>(radek)][static_cast<std::size_t>(sloupec)];
    }
    bool projed(const std::vector<Prujezd>& prujezdy) {
        return test::projed(terminal_, *okno_, *c_, prujezdy);
    }
    void klavesa(int klic) { QTest::keyClick(okno_.get(), static_cast<Qt::Key>(klic)); }
    // The context menu of a racer's row, as a right click on its laps opens it.
    QMenu* nabidkaRadku(int radek) {
        const Obdelnik bunkaKol = okno_->tabule().rozlozeni().bunka(SLOUPEC_TABULE_KOLA, radek);
        const QPoint bod(bunkaKol.L + 5, bunkaKol.T + 5);
        QContextMenuEvent kontext(QContextMenuEvent::Mouse, bod, okno_->tabule().mapToGlobal(bod));
        QApplication::sendEvent(const_cast<Tabule*>(&okno_->tabule()), &kontext);
        return okno_->schopnost<SchopnostReditele>()->reditel().nabidkaRadku();
    }
    // "Penalizace ..." of the row's menu: the window, open and stopping nothing.
    OknoPenalizace* oknoPenalizace(int radek) {
        QMenu* nabidka = nabidkaRadku(radek);
        nabidka->findChild<QAction*>(QStringLiteral("penalizace"))->trigger();
        nabidka->close();
        return okno_->schopnost<SchopnostReditele>()->reditel().oknoPenalizace();
    }
    static void vypln(OknoPenalizace& okno, int druh, int kolik, const QString& duvod) {
        okno.findChild<QComboBox*>(QStringLiteral("druhPenalizace"))->setCurrentIndex(druh);
        okno.findChild<QSpinBox*>(QStringLiteral("pocetPenalizace"))->setValue(kolik);
        okno.findChild<QComboBox*>(QStringLiteral("duvodPenalizace"))->setEditText(duvod);
    }
    static void udel(OknoPenalizace& okno) {
        okno.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }
    // The board as a full HD screen shows it, whatever the test's screen is.
    void ulozVelkouTabuli(const QString& nazev) {
        auto& tabule = const_cast<Tabule&>(okno_->tabule());
        const QSize velikost = tabule.size();
        tabule.resize(1920, 1080);
        ulozSnimek(tabule, nazev);
        tabule.resize(velikost);
    }

  private slots:
    void initTestCase() {
        QVERIFY(terminal_.platny());
        OknoVTestu o;
        o.zavislosti.slozkaZaznamu = slozka_.path();
        Nastaveni nastaveni = tovarniSPortem(terminal_.slave());
        nastaveni[POCET_KOL] = "5";
        nastaveni[indexJmena(0)] = "Adam";
        nastaveni[indexJmena(1)] = "Bára";
        o.nastaveni = nastaveni;
        okno_.reset(o.postav());
        okno_->setAttribute(Qt::WA_DeleteOnClose, false);
        c_ = o.casovace;
        d_ = o.dialogy;
        okno_->show();
    }

    // The page of "Další možnosti ..." shows the remembered shortest lap and remembers it.
    void nejkratsiKoloNaStrance() {
        VolbyReditele::ulozNejkratsiKolo(0);
        double ukazano = -1;
        d_->dialogy.push_back([&ukazano](QDialog& dialog) {
            auto* pole = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("nejkratsiKolo"));
            if (pole == nullptr) {
                return int(QDialog::Rejected);
            }
            ukazano = pole->value();
            pole->setValue(2.0);
            dialog.accept();
            return dialog.result();
        });
        okno_->nabidka().akce(PRIKAZ_DALSI_MOZNOSTI)->trigger();
        QCOMPARE(ukazano, 0.0);
        QCOMPARE(VolbyReditele::nejkratsiKoloMs(), 2000);
        QCOMPARE(okno_->nastaveniPristihoZavodu().nejkratsiKoloMs, 2000);
    }

    void prerusenyZavodSOpravami() {
        CHlavniOkno& okno = *okno_;
        QAction* preruseni = okno.nabidka().akce(PRIKAZ_PRERUSIT_ZAVOD);
        QVERIFY(!preruseni->isEnabled());
        okno.OnStartZavodu();
        QVERIFY(azNaTabuli(okno, *c_));
        QVERIFY(preruseni->isEnabled());
        QVERIFY(projed({{1, 1000}, {2, 1000}}));  // where the unit's clock stands
        QVERIFY(projed({{1, 2000}, {2, 2000}}));  // start crossings
        QVERIFY(projed({{1, 6000}, {2, 6500}}));
        QCOMPARE(bunka(0, SLOUPEC_KOLA), std::string("1"));

        // A crossing 40 ms after the last: counted twice by the sensor, not a lap.
        QVERIFY(projed({{1, 6040}}));
        QCOMPARE(bunka(0, SLOUPEC_KOLA), std::string("1"));
        QVERIFY(okno.tabule().prekryv().nezapocteno(0));

        // The board's buttons never take the focus, so a space after a click stops the race.
        const auto tlacitka = okno.tabule().findChildren<QAbstractButton*>();
        QVERIFY(tlacitka.size() >= 5);
        for (const QAbstractButton* tlacitko : tlacitka) {
            QCOMPARE(tlacitko->focusPolicy(), Qt::NoFocus);
        }
        QTest::mouseClick(okno.tabule().tlacitko(PRVNI_AKCE + 3), Qt::LeftButton);
        QVERIFY(qobject_cast<QAbstractButton*>(QApplication::focusWidget()) == nullptr);
        d_->zaznam.clear();
        klavesa(Qt::Key_Space);
        QVERIFY(snimek().prerusen);
        QCOMPARE(d_->zaznam, QStringList{});  // the disqualify button was not pressed again
        QCOMPARE(okno.zvuky().posledni(), kZvukPreruseni);
        QCOMPARE(okno.tabule().prekryv().pas(), PrekryvTabule::Pas::prerusen);
        QVERIFY(preruseni->isChecked());

        // Bára crosses while the race stands: no lap, a mark in her row for a moment.
        QVERIFY(projed({{2, 9000}}));
        QCOMPARE(bunka(1, SLOUPEC_KOLA), std::string("1"));
        QVERIFY(okno.tabule().prekryv().nezapocteno(1));
        c_->tikni(CASOVAC_RADKU);
        ulozSnimek(okno, QStringLiteral("reditel-preruseni"));
        ulozVelkouTabuli(QStringLiteral("reditel-preruseni-1920x1080"));

        // The menu item lets it go on; the band says so for a few seconds.
        preruseni->trigger();
        QVERIFY(!snimek().prerusen);
        QVERIFY(!preruseni->isChecked());
        QCOMPARE(okno.tabule().prekryv().pas(), PrekryvTabule::Pas::pokracuje);
        ulozSnimek(okno, QStringLiteral("reditel-pokracuje"));
        for (int tik = 0; tik < PrekryvTabule::TIKY_POKRACUJE; ++tik) {
            QVERIFY(c_->tikni(CASOVAC_LOGA));
        }
        QCOMPARE(okno.tabule().prekryv().pas(), PrekryvTabule::Pas::zadny);
        QVERIFY(!okno.tabule().prekryv().nezapocteno(1));

        // Adam's lap across the track call counts, but is no best lap.
        QVERIFY(projed({{1, 9800}}));
        QCOMPARE(bunka(0, SLOUPEC_KOLA), std::string("2"));
        QCOMPARE(bunka(0, SLOUPEC_POSLEDNI_KOLO), std::string("0:03:800"));
        QCOMPARE(bunka(0, SLOUPEC_NEJLEPSI_KOLO), std::string("0:04:000"));
        // The disqualification asked for before the call waits for Bára's next crossing.
        QVERIFY(snimek().zavodnici[1].kola == 1);

        // "2" then "+": Bára gets the lap the sensor missed; her row says it was corrected.
        klavesa(Qt::Key_2);
        klavesa(Qt::Key_Plus);
        QCOMPARE(bunka(1, SLOUPEC_KOLA), std::string("2"));
        QVERIFY(snimek().zavodnici[1].opraven);
        QVERIFY(okno.tabule().prekryv().opraven(1));

        // The context menu of Adam's row takes a lap away.
        const Obdelnik radekAdama = okno.tabule().rozlozeni().bunka(SLOUPEC_TABULE_KOLA, 0);
        const QPoint bod(radekAdama.L + 5, radekAdama.T + 5);
        QContextMenuEvent kontext(QContextMenuEvent::Mouse, bod, okno.tabule().mapToGlobal(bod));
        QApplication::sendEvent(const_cast<Tabule*>(&okno.tabule()), &kontext);
        QMenu* nabidka = okno.schopnost<SchopnostReditele>()->reditel().nabidkaRadku();
        QVERIFY(nabidka != nullptr);
        nabidka->findChild<QAction*>(QStringLiteral("odebratKolo"))->trigger();
        QCOMPARE(bunka(0, SLOUPEC_KOLA), std::string("1"));
        QCOMPARE(bunka(1, SLOUPEC_PORADI), std::string("1"));
        nabidka->close();
        c_->tikni(CASOVAC_RADKU);
        ulozVelkouTabuli(QStringLiteral("reditel-opravy-1920x1080"));

        // Below zero laps is refused with a word: a notice over the board, no box.
        klavesa(Qt::Key_1);
        klavesa(Qt::Key_Minus);
        QCOMPARE(bunka(0, SLOUPEC_KOLA), std::string("0"));
        d_->zaznam.clear();
        klavesa(Qt::Key_1);
        klavesa(Qt::Key_Minus);
        QVERIFY(d_->zaznam.isEmpty());
        QCOMPARE(okno.oznameni().zobrazene(),
                 QStringList{QStringLiteral("Varování: Závodník [Adam] nemá žádné "
                                            "kolo, které by šlo odebrat.")});

        // The log holds every input and replays to the same table.
        QCOMPARE(prehrajZaznam(okno.cestaZaznamu()), jakoVystupPrehravace(snimek().tabulka));
        const std::vector<Udalost> udalosti = udalostiZaznamu(okno.cestaZaznamu());
        QCOMPARE(pocet(udalosti, DruhUdalosti::preruseni), 1);
        QCOMPARE(pocet(udalosti, DruhUdalosti::pokracovani), 1);
        QCOMPARE(pocet(udalosti, DruhUdalosti::opravaKola), 4);
        QCOMPARE(udalosti.front().zavod.nejkratsiKoloMs, 2000);
    }

    // The race goes on from the one above: Adam 0 laps, Bára 2 of 5.
    void penalizaceZNabidkyRadku() {
        CHlavniOkno& okno = *okno_;
        const auto& reditel = okno.schopnost<SchopnostReditele>()->reditel();
        QPointer<OknoPenalizace> penalizace = oknoPenalizace(1);
        QVERIFY(penalizace != nullptr);
        QVERIFY(penalizace->isVisible());
        QVERIFY(!penalizace->isModal());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(penalizace->windowTitle(), QStringLiteral("Penalizace: 2. Bára"));
        // Without a reason nothing can be given.
        vypln(*penalizace, 0, 5, QStringLiteral("  "));
        QVERIFY(
            !penalizace->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
        vypln(*penalizace, 0, 5, QStringLiteral("Krácení trati"));
        ulozSnimek(*penalizace, QStringLiteral("reditel-okno-penalizace"));

        // The race goes on under the open window: Adam's lap counts.
        QVERIFY(projed({{1, 12000}}));
        QCOMPARE(bunka(0, SLOUPEC_KOLA), std::string("1"));
        udel(*penalizace);
        QVERIFY(penalizace == nullptr || !penalizace->isVisible());
        QCOMPARE(snimek().zavodnici[1].penalizaceMs, 5000);
        QCOMPARE(okno.tabule().prekryv().penalizace(1), std::string("+5 s"));
        QCOMPARE(okno.zvuky().posledni(), QString::fromUtf8(hlaseni::ZVUK_KOLO));

        // Once it is closed the space bar is the track call's again.
        QTRY_VERIFY(reditel.oknoPenalizace() == nullptr);
        klavesa(Qt::Key_Space);
        QVERIFY(snimek().prerusen);
        klavesa(Qt::Key_Space);
        QVERIFY(!snimek().prerusen);

        // A warning for Bára, and two laps Adam does not have: refused by a notice, no box.
        penalizace = oknoPenalizace(1);
        vypln(*penalizace, 2, 1, QStringLiteral("Nebezpečná jízda"));
        udel(*penalizace);
        QCOMPARE(okno.tabule().prekryv().penalizace(1), std::string("+5 s varování"));
        penalizace = oknoPenalizace(0);
        vypln(*penalizace, 1, 2, QStringLiteral("Krácení trati"));
        d_->zaznam.clear();
        udel(*penalizace);
        QVERIFY(d_->zaznam.isEmpty());
        QCOMPARE(okno.oznameni().zobrazene().last(),
                 QStringLiteral("Varování: Závodník [Adam] nemá tolik kol, kolik má penalizace "
                                "vzít."));
        QCOMPARE(bunka(0, SLOUPEC_KOLA), std::string("1"));
        c_->tikni(CASOVAC_RADKU);
        ulozVelkouTabuli(QStringLiteral("reditel-penalizace-1920x1080"));

        // The row's menu takes the time penalty back by its number.
        QMenu* nabidka = nabidkaRadku(1);
        QAction* zpet = nabidka->findChild<QAction*>(QStringLiteral("zrusitPenalizaci1"));
        QVERIFY(zpet != nullptr);
        QVERIFY(nabidka->findChild<QAction*>(QStringLiteral("zrusitPenalizaci3")) == nullptr);
        zpet->trigger();
        nabidka->close();
        QCOMPARE(snimek().zavodnici[1].penalizaceMs, 0);
        QCOMPARE(okno.tabule().prekryv().penalizace(1), std::string("varování"));

        // Every one of them, the refused one too, is an input of the log, which replays alike.
        QCOMPARE(prehrajZaznam(okno.cestaZaznamu()), jakoVystupPrehravace(snimek().tabulka));
        const std::vector<Udalost> udalosti = udalostiZaznamu(okno.cestaZaznamu());
        QCOMPARE(pocet(udalosti, DruhUdalosti::penalizace), 3);
        QCOMPARE(pocet(udalosti, DruhUdalosti::zruseniPenalizace), 1);
    }

    // The page's jump start: the question by default, or a time penalty of so many seconds,
    // remembered for the next start.
    void ulityStartNaStrance() {
        VolbyReditele::ulozUlityStart(ReakceNaUlityStart::otazka, 5);
        QString ukazano;
        d_->dialogy.push_back([&ukazano](QDialog& dialog) {
            auto* volba = dialog.findChild<QComboBox*>(QStringLiteral("ulityStart"));
            auto* sekundy = dialog.findChild<QSpinBox*>(QStringLiteral("penalizaceUlitehoStartu"));
            if (volba == nullptr || sekundy == nullptr) {
                return int(QDialog::Rejected);
            }
            ukazano = volba->currentText();
            volba->setCurrentIndex(1);
            sekundy->setValue(10);
            dialog.accept();
            return dialog.result();
        });
        okno_->nabidka().akce(PRIKAZ_DALSI_MOZNOSTI)->trigger();
        QCOMPARE(ukazano, QStringLiteral("Zeptat se, zda ho anulovat"));
        QCOMPARE(VolbyReditele::reakceNaUlityStart(), ReakceNaUlityStart::penalizace);
        QCOMPARE(okno_->nastaveniPristihoZavodu().ulityStart, ReakceNaUlityStart::penalizace);
        QCOMPARE(okno_->nastaveniPristihoZavodu().penalizaceUlitehoStartuS, 10);
    }

    void cleanupTestCase() {
        VolbyReditele::ulozNejkratsiKolo(0);
        VolbyReditele::ulozUlityStart(ReakceNaUlityStart::otazka, 5);
        okno_.reset();
    }
};

VORLENTA_TEST_MAIN(TestReditel)
#include "test_reditel.moc"
