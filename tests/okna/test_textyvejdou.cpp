// No text of a dialog or of the main window is cut, in the faces the program carries: every
// label, check box, radio button, push button and group box of every dialog (with its wizard
// variant) and the main window. Each window leaves a screenshot under build/snimky/.

#include <QLabel>
#include <QtTest>
#include <functional>
#include <memory>

#include "dialogvorlenty.h"
#include "dlgcheckconfig.h"
#include "dlgdelkameritko.h"
#include "dlgnastavenikomunikace.h"
#include "dlgoaplikaci.h"
#include "dlgokruhy.h"
#include "dlgpocitani.h"
#include "dlgzavodnici.h"
#include "dlgzobrazeni.h"
#include "hlavniokno.h"
#include "oknovtestu.h"
#include "orezanetexty.h"
#include "pismaprogramu.h"
#include "prostreditestu.h"
#include "skriptovanedialogy.h"
#include "snimky.h"

using namespace vorlenta;
using vorlenta::test::OknoVTestu;

namespace {

using Vyroba = std::function<std::unique_ptr<QWidget>()>;

Nastaveni tovarni() {
    Nastaveni nastaveni;
    nastaveni.nastavTovarni();
    return nastaveni;
}

// The racers dialog with all eight rows on and every status text it can show by itself.
std::unique_ptr<QWidget> zavodniciSeStavy(SkriptovaneDialogy& dialogy, bool pruvodce) {
    Nastaveni nastaveni = tovarni();
    for (int i = 0; i < 8; ++i) {
        nastaveni[indexJmena(i)] = "Závodník";
    }
    auto dialog = std::make_unique<CDlgZavodnici>(nastaveni, pruvodce, dialogy);
    const QStringList stavy{
        QStringLiteral("logo nenalezeno"), QStringLiteral("logo bylo odstraněno"),
        QStringLiteral("v souboru došlo k chybě"), QStringLiteral("velikost 1024x768px")};
    for (int i = 0; i < 8; ++i) {
        dialog->findChild<QLabel*>(QStringLiteral("stav%1").arg(2032 + i))
            ->setText(stavy[i % stavy.size()]);
    }
    return dialog;
}

QString popis(const QList<OrezanyText>& orezane) {
    QStringList radky;
    for (const OrezanyText& o : orezane) {
        radky << o.popis();
    }
    return radky.join(QLatin1Char('\n'));
}

}  // namespace

Q_DECLARE_METATYPE(Vyroba)

class TestTextyVejdou : public QObject {
    Q_OBJECT
    SkriptovaneDialogy dialogy_;

    void pridej(const char* nazev, Vyroba vyroba) {
        QTest::newRow(nazev) << QString::fromLatin1(nazev) << vyroba;
    }

  private slots:
    void dialogy_data() {
        QTest::addColumn<QString>("nazev");
        QTest::addColumn<Vyroba>("vyroba");
        const Nastaveni n = tovarni();
        for (const bool pruvodce : {false, true}) {
            const QByteArray k = pruvodce ? "-pruvodce" : "";
            pridej("103" + k,
                   [n, pruvodce] { return std::make_unique<CDlgDelkaMeritko>(n, pruvodce); });
            pridej("104" + k,
                   [n, pruvodce] { return std::make_unique<CDlgZobrazeni>(n, pruvodce); });
            pridej("105" + k,
                   [n, pruvodce] { return std::make_unique<CDlgPocitani>(n, pruvodce); });
            pridej("106" + k, [this, pruvodce] { return zavodniciSeStavy(dialogy_, pruvodce); });
            pridej("110" + k, [n, pruvodce] { return std::make_unique<CDlgOkruhy>(n, pruvodce); });
            pridej("111" + k, [n, pruvodce] {
                return std::make_unique<CDlgNastaveniKomunikace>(n, pruvodce);
            });
        }
        pridej("112", [] { return std::make_unique<CDlgOAplikaci>(); });
        pridej("113", [] { return std::make_unique<CDlgCheckConfig>(false); });
        pridej("113-ukladani", [] { return std::make_unique<CDlgCheckConfig>(true); });
    }

    void dialogy() {
        QFETCH(QString, nazev);
        QFETCH(Vyroba, vyroba);
        std::unique_ptr<QWidget> dialog = vyroba();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        ulozSnimek(*dialog, QStringLiteral("dialog") + nazev);
        QCOMPARE(QFontInfo(dialog->font()).family(), PismaProgramu::bezpatkove());
        const QList<OrezanyText> orezane = orezaneTexty(*dialog);
        QVERIFY2(orezane.isEmpty(), qPrintable(popis(orezane)));
    }

    // The menu bar and the status line of the start-up window.
    void hlavniOkno() {
        std::unique_ptr<CHlavniOkno> okno(OknoVTestu().postav());
        okno->show();
        QVERIFY(QTest::qWaitForWindowExposed(okno.get()));
        ulozSnimek(*okno, QStringLiteral("hlavniokno-texty"));
        QCOMPARE(okno->findChild<QLabel*>(QStringLiteral("StavovyRadek"))->font().family(),
                 QStringLiteral("Tahoma"));
        QCOMPARE(
            QFontInfo(okno->findChild<QLabel*>(QStringLiteral("StavovyRadek"))->font()).family(),
            PismaProgramu::bezpatkove());
        const QList<OrezanyText> orezane = orezaneTexty(*okno);
        QVERIFY2(orezane.isEmpty(), qPrintable(popis(orezane)));
    }

    // The check finds a cut text: the racers dialog in DejaVu Sans, a face wider than the one
    // the dialogs are laid out for, cuts the racers' numbers.
    void kontrolaNajdeOrezanyText() {
        QFont dejavu(QStringLiteral("DejaVu Sans"), 8);
        if (QFontInfo(dejavu).family() != dejavu.family()) {
            QSKIP("DejaVu Sans is not installed");
        }
        std::unique_ptr<QWidget> dialog = zavodniciSeStavy(dialogy_, false);
        dialog->setFont(dejavu);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QList<OrezanyText> orezane = orezaneTexty(*dialog);
        QVERIFY(std::any_of(orezane.begin(), orezane.end(), [](const OrezanyText& o) {
            return o.prvek == QStringLiteral("check2000") &&
                   o.text == QStringLiteral("Závodník číslo 1") && o.potrebuje > o.ma;
        }));
    }
};

VORLENTA_TEST_MAIN(TestTextyVejdou)
#include "test_textyvejdou.moc"
