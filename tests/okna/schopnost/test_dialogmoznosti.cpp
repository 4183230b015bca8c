// "Další možnosti ...": OK remembers every page or none; a page that refuses is shown.
#include <QListWidget>
#include <QStackedWidget>
#include <QTest>

#include "dialogmoznosti.h"
#include "prostreditestu.h"
#include "strankamoznosti.h"

using namespace vorlenta;

namespace {

class ZkusebniStranka : public StrankaMoznosti {
  public:
    ZkusebniStranka(QString nazev, bool platna) : platna_(platna), nazev_(std::move(nazev)) {}
    QString nazev() const override { return nazev_; }
    bool zkontroluj() override { return platna_; }
    void uloz() override { ++ulozeno; }

    // Public, so the test can change the answer between two presses of OK.
    bool platna_;
    int ulozeno = 0;

  private:
    QString nazev_;
};

}  // namespace

class TestDialogMoznosti : public QObject {
    Q_OBJECT
  private slots:
    void vsechnyStrankyNeboZadna() {
        DialogMoznosti dialog;
        auto* hlas = new ZkusebniStranka(QStringLiteral("Hlas"), true);
        auto* zive = new ZkusebniStranka(QStringLiteral("Živé výsledky"), false);
        dialog.pridejStranku(hlas);
        dialog.pridejStranku(zive);
        auto* seznam = dialog.findChild<QListWidget*>(QStringLiteral("seznamStranek"));
        QCOMPARE(seznam->count(), 2);
        QCOMPARE(seznam->item(1)->text(), QStringLiteral("Živé výsledky"));
        QCOMPARE(seznam->currentRow(), 0);

        // open() returns at once, where exec() would block before the test could call accept().
        dialog.open();
        dialog.accept();  // the second page refuses: nothing is remembered, it is shown
        QVERIFY(dialog.isVisible());
        QCOMPARE(seznam->currentRow(), 1);
        QCOMPARE(dialog.findChild<QStackedWidget*>()->currentWidget(), zive);
        // The willing page comes first, so a dialog that checked and saved page by page would give
        // 1 here, not 0.
        QCOMPARE(hlas->ulozeno + zive->ulozeno, 0);

        zive->platna_ = true;
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Exactly 1: the refused attempt left nothing behind, and the accepted one saves each page
        // once.
        QCOMPARE(hlas->ulozeno, 1);
        QCOMPARE(zive->ulozeno, 1);
    }
};

VORLENTA_TEST_MAIN(TestDialogMoznosti)
#include "test_dialogmoznosti.moc"
