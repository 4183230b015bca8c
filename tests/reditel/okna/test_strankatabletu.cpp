// "Ředitel na tabletu" of "Další možnosti ...": the director's code (valid, never the viewers'),
// the QR codes of the director's page and of a racer's stop link only while the page runs on
// the live results' server, the page's options remembered and in force after OK.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "dialogmoznosti.h"
#include "obrazekqr.h"
#include "prostreditestu.h"
#include "pseudoterminal.h"
#include "reditelnatabletu.h"
#include "rizenivtestu.h"
#include "serverzive.h"
#include "snimky.h"
#include "strankatabletu.h"
#include "trasareditele.h"
#include "zivevysledky.h"

using namespace vorlenta;
using namespace vorlenta::test;

// Takes one director's settings page through two lives around a single race: first built while the
// director's page is off, then built again after its options were saved and applied. The first
// page shows no QR code and has its code check tried with bad and good values. The second must
// show both QR codes, each compared with an image made here from the expected address. Stored
// settings link the two, so the order of save, load and apply matters.
class TestStrankaTabletu : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test runs this before each test function. Storing defaults here keeps options saved by an
    // earlier run from turning the director's page on too soon.
    void init() {
        NastaveniTabletu().uloz();
        NastaveniZive divaci;
        divaci.kod = QStringLiteral("Divaci2024");
        divaci.uloz();
    }

    void kodAQrKody() {
        Pseudoterminal terminal;
        RizeniVTestu p(terminal.slave());
        p.nastaveni[indexJmena(0)] = "Adam";
        p.rizeni.vyplnPocatecniRadky();
        ReditelNaTabletu tablet(p.rizeni);
        int port = 0;
        {
            // Port 0 lets the system pick a free port. This server is destroyed at the end of the
            // block, which frees the number for the results' server below.
            ServerZive volny;
            std::string chyba;
            QVERIFY(volny.spust("127.0.0.1", 0, {}, chyba));
            port = volny.port();
        }
        ZiveVysledky zive(p.rizeni.prenos(), p.oznameni, QStringLiteral("127.0.0.1:%1").arg(port));
        zive.pridejTrasu(tablet.trasa());
        zive.spust();
        QVERIFY(zive.bezi());

        auto* vypnuta = new StrankaTabletu(tablet, zive);
        DialogMoznosti prvni;
        prvni.pridejStranku(vypnuta);
        // The dialog is not shown yet, so isVisible() would be false for every child; isHidden()
        // tells whether the label itself was hidden.
        QVERIFY(vypnuta->findChild<QLabel*>(QStringLiteral("qrTabletu"))->isHidden());
        // A random code of its own is on offer; the viewers' code and a short one are refused.
        auto* kod = vypnuta->findChild<QLineEdit*>(QStringLiteral("kodTabletu"));
        QCOMPARE(kod->text().size(), 10);
        vypnuta->findChild<QCheckBox*>(QStringLiteral("zapnutoTablet"))->setChecked(true);
        kod->setText(QStringLiteral("Divaci2024"));
        QVERIFY(!vypnuta->zkontroluj());
        kod->setText(QStringLiteral("Kratky"));
        QVERIFY(!vypnuta->zkontroluj());
        kod->setText(QStringLiteral("Reditel2024"));
        vypnuta->findChild<QCheckBox*>(QStringLiteral("stopJezdcu"))->setChecked(true);
        QVERIFY(vypnuta->zkontroluj());
        vypnuta->uloz();
        // Reads the options back from storage, so a value the page failed to save would show up
        // here.
        tablet.pouzij(NastaveniTabletu::nacti());
        QVERIFY(tablet.nastaveni().zapnuto);

        auto* stranka = new StrankaTabletu(tablet, zive);
        DialogMoznosti dialog;
        dialog.pridejStranku(stranka);
        auto* qr = stranka->findChild<QLabel*>(QStringLiteral("qrTabletu"));
        QVERIFY(!qr->isHidden());
        const QString adresa =
            QStringLiteral("http://127.0.0.1:%1/reditel?kod=Reditel2024").arg(port);
        // QImage equality also compares the pixel format, hence the conversion before comparing.
        QCOMPARE(qr->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 obrazekQr(adresa, 3));
        auto* qrJezdce = stranka->findChild<QLabel*>(QStringLiteral("qrJezdce"));
        QVERIFY(!qrJezdce->isHidden());
        // The racer's link carries the viewers' code, not the director's, plus racer 1's own
        // token.
        const QString odkaz = QStringLiteral("http://127.0.0.1:%1/jezdec/1?kod=Divaci2024&stop=%2")
                                  .arg(port)
                                  .arg(QString::fromStdString(tablet.tokenJezdce(1)));
        QCOMPARE(qrJezdce->toolTip(), odkaz);
        QCOMPARE(qrJezdce->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 obrazekQr(odkaz, 3));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ulozSnimek(dialog, QStringLiteral("reditel-tablet-moznosti"));
        QVERIFY(p.dialogy.zaznam.isEmpty());
    }
};

VORLENTA_TEST_MAIN(TestStrankaTabletu)
#include "test_strankatabletu.moc"
