// "Vysílání" of "Další možnosti ...": the page with its options and what it says of the
// connection, and the service started from the remembered options, where no broker listens.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTcpServer>
#include <QTest>

#include "dialogmoznosti.h"
#include "oznameniboxem.h"
#include "prenoszavodu.h"
#include "prostreditestu.h"
#include "skriptovanedialogy.h"
#include "snimky.h"
#include "strankavysilani.h"
#include "vysilanizavodu.h"

using namespace vorlenta;

namespace {

// A port nobody listens on now.
int volnyPort() {
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

template <typename T>
T* prvek(QWidget& stranka, const char* jmeno) {
    return stranka.findChild<T*>(QString::fromLatin1(jmeno));
}

}  // namespace

class TestStrankaVysilani : public QObject {
    Q_OBJECT

  private slots:
    void init() { NastaveniVysilani().uloz(); }

    // Off at first with its fields closed; a track name that cannot be a topic level keeps the
    // dialog open with the reason; TLS brings its usual port; OK remembers what the page shows,
    // the password only with a user.
    void strankaAJejiVolby() {
        PrenosZavodu prenos;
        SkriptovaneDialogy dialogy;
        OznameniBoxem oznameni(dialogy);
        VysilaniZavodu sluzba(prenos, oznameni);
        DialogMoznosti dialog;
        auto* stranka = new StrankaVysilani(sluzba);
        dialog.pridejStranku(stranka);
        auto* zapnuto = prvek<QCheckBox>(*stranka, "vysilaniZapnuto");
        auto* adresa = prvek<QLineEdit>(*stranka, "vysilaniAdresa");
        auto* port = prvek<QSpinBox>(*stranka, "vysilaniPort");
        auto* uzivatel = prvek<QLineEdit>(*stranka, "vysilaniUzivatel");
        auto* heslo = prvek<QLineEdit>(*stranka, "vysilaniHeslo");
        auto* tls = prvek<QCheckBox>(*stranka, "vysilaniTls");
        auto* trat = prvek<QLineEdit>(*stranka, "vysilaniTrat");
        auto* chyba = prvek<QLabel>(*stranka, "vysilaniChyba");
        QVERIFY(!zapnuto->isChecked());
        QVERIFY(!adresa->isEnabled());
        QCOMPARE(port->value(), 1883);
        QCOMPARE(prvek<QLabel>(*stranka, "vysilaniStav")->text(),
                 QStringLiteral("Vysílání neběží."));

        zapnuto->setChecked(true);
        QCOMPARE(prvek<QLabel>(*stranka, "vysilaniStav")->text(),
                 QStringLiteral("Vysílání se spustí po stisknutí OK."));
        QVERIFY(adresa->isEnabled());
        QVERIFY(!heslo->isEnabled());
        QVERIFY(!stranka->zkontroluj());
        QCOMPARE(chyba->text(), QStringLiteral("Adresa brokeru chybí."));
        adresa->setText(QStringLiteral(" broker.klub.cz "));
        trat->setText(QStringLiteral("Dráha/A"));
        QVERIFY(!stranka->zkontroluj());
        QCOMPARE(chyba->text(), QStringLiteral("Název trati nesmí obsahovat znaky /, + ani #."));
        trat->setText(QStringLiteral("Dráha A"));
        heslo->setText(QStringLiteral("bez uživatele se nepamatuje"));
        QVERIFY(stranka->zkontroluj());
        QVERIFY(chyba->text().isEmpty());
        tls->setChecked(true);
        QCOMPARE(port->value(), 8883);
        tls->setChecked(false);
        QCOMPARE(port->value(), 1883);
        stranka->uloz();
        QCOMPARE(NastaveniVysilani::nacti().heslo, QString());

        uzivatel->setText(QStringLiteral("klub"));
        QVERIFY(heslo->isEnabled());
        heslo->setText(QStringLiteral("tajne-heslo"));
        QCOMPARE(heslo->echoMode(), QLineEdit::Password);
        tls->setChecked(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ulozSnimek(dialog, QStringLiteral("vysilani-moznosti"));
        stranka->uloz();
        NastaveniVysilani ocekavane;
        ocekavane.zapnuto = true;
        ocekavane.adresa = QStringLiteral("broker.klub.cz");
        ocekavane.port = 8883;
        ocekavane.uzivatel = QStringLiteral("klub");
        ocekavane.heslo = QStringLiteral("tajne-heslo");
        ocekavane.tls = true;
        ocekavane.trat = QStringLiteral("Dráha A");
        QCOMPARE(NastaveniVysilani::nacti(), ocekavane);
        QVERIFY(dialogy.zaznam.isEmpty());
    }

    // A broker that is not there is no box: the page says why and that the program tries again.
    // Remembered options that cannot be used are said once, and nothing is sent.
    void sluzbaZUlozenychVoleb() {
        PrenosZavodu prenos;
        SkriptovaneDialogy dialogy;
        OznameniBoxem oznameni(dialogy);
        VysilaniZavodu sluzba(prenos, oznameni);
        NastaveniVysilani n;
        n.zapnuto = true;
        n.adresa = QStringLiteral("127.0.0.1");
        n.port = volnyPort();
        n.trat = QStringLiteral("A");
        n.uloz();
        sluzba.spust();
        QVERIFY(sluzba.bezi());
        QTRY_VERIFY(!sluzba.stav().chyba.empty());
        QCOMPARE(QString::fromStdString(sluzba.stav().chyba),
                 QStringLiteral("Broker nepřijímá spojení (neběží, nebo je jiný port)."));
        StrankaVysilani stranka(sluzba);
        QVERIFY(prvek<QLabel>(stranka, "vysilaniStav")
                    ->text()
                    .startsWith(QStringLiteral("Nepřipojeno: Broker nepřijímá spojení")));
        for (const char* popisek : {"vysilaniStav", "vysilaniChyba"}) {
            QCOMPARE(prvek<QLabel>(stranka, popisek)->textFormat(), Qt::PlainText);
        }
        QVERIFY(dialogy.zaznam.isEmpty());

        n.trat = QStringLiteral("A#");
        n.uloz();
        sluzba.poZmene();
        QVERIFY(!sluzba.bezi());
        QCOMPARE(dialogy.zaznam,
                 QStringList(QStringLiteral("Vysílání: Vysílání na broker nelze spustit. Název "
                                            "trati nesmí obsahovat znaky /, + ani #.\nZávod "
                                            "poběží bez něj.")));
        sluzba.poZmene();
        QCOMPARE(dialogy.zaznam.size(), 1);
    }
};

VORLENTA_TEST_MAIN(TestStrankaVysilani)
#include "test_strankavysilani.moc"
