// "Živé výsledky" of "Další možnosti ...": the page with its address and QR code, and the live
// results started from the remembered options or the command line, on 127.0.0.1 only.
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "adresypocitace.h"
#include "dialogmoznosti.h"
#include "klienthttp.h"
#include "obrazekqr.h"
#include "oznameniboxem.h"
#include "prenoszavodu.h"
#include "pristup.h"
#include "prostreditestu.h"
#include "serverzive.h"
#include "skriptovanedialogy.h"
#include "snimky.h"
#include "snimkyzavodu.h"
#include "strankazive.h"
#include "zivevysledky.h"

using namespace vorlenta;
using namespace vorlenta::test;

namespace {

// A port nobody listens on now.
int volnyPort() {
    ServerZive server;
    std::string chyba;
    server.spust("127.0.0.1", 0, {}, chyba);
    return server.port();
}

std::string odpoved(int port, const std::string& cesta) {
    KlientHttp k(port);
    k.posli(get(cesta));
    return k.ctiOdpoved();
}

std::string stav(int port) {
    return odpoved(port, "/api/stav");
}

SnimekZavodu zavodSAdamem() {
    SnimekZavodu s;
    s.cislo = 3;
    s.faze = FazeZavodu::bezi;
    s.zavodnici[0].kanal = 1;
    s.zavodnici[0].jmeno = "Adam";
    return s;
}

}  // namespace

class TestStrankaZive : public QObject {
    Q_OBJECT

  private slots:
    void init() { NastaveniZive().uloz(); }

    // The addresses a phone can reach first, the machine itself last, nothing of a link only.
    void nabidkaAdres() {
        const QList<QHostAddress> adresy = {QHostAddress(QStringLiteral("::1")),
                                            QHostAddress(QStringLiteral("127.0.0.1")),
                                            QHostAddress(QStringLiteral("fe80::1")),
                                            QHostAddress(QStringLiteral("2001:db8::5")),
                                            QHostAddress(QStringLiteral("192.168.1.10")),
                                            QHostAddress(QStringLiteral("0.0.0.0")),
                                            QHostAddress(QStringLiteral("192.168.1.10"))};
        QCOMPARE(seradAdresy(adresy),
                 (QStringList{QStringLiteral("192.168.1.10"), QStringLiteral("2001:db8::5"),
                              QStringLiteral("127.0.0.1"), QStringLiteral("::1")}));
        QVERIFY(adresyPocitace().contains(QStringLiteral("127.0.0.1")));
    }

    // Off at first; on, the page shows the address with the code and its QR code; a code that
    // no address can carry or that is too short to hold is refused, a random one is offered;
    // OK remembers what the page shows.
    void strankaAQrKod() {
        PrenosZavodu prenos;
        SkriptovaneDialogy dialogy;
        OznameniBoxem oznameni(dialogy);
        ZiveVysledky sluzba(prenos, oznameni, std::nullopt);
        DialogMoznosti dialog;
        auto* stranka =
            new StrankaZive(sluzba, {QStringLiteral("192.168.1.10"), QStringLiteral("127.0.0.1")});
        dialog.pridejStranku(stranka);
        auto* zapnuto = stranka->findChild<QCheckBox*>(QStringLiteral("zapnuto"));
        auto* port = stranka->findChild<QSpinBox*>(QStringLiteral("port"));
        auto* kod = stranka->findChild<QLineEdit*>(QStringLiteral("kod"));
        auto* url = stranka->findChild<QLabel*>(QStringLiteral("url"));
        auto* qr = stranka->findChild<QLabel*>(QStringLiteral("qr"));
        QVERIFY(!zapnuto->isChecked());
        QCOMPARE(port->value(), 8080);
        QVERIFY(url->isHidden());
        QCOMPARE(stranka->findChild<QLabel*>(QStringLiteral("stavZive"))->text(),
                 QStringLiteral("Živé výsledky jsou vypnuté."));

        zapnuto->setChecked(true);
        auto* chyba = stranka->findChild<QLabel*>(QStringLiteral("chybaZive"));
        for (const char* spatny : {"Klub 2024", "Klub7"}) {
            kod->setText(QString::fromLatin1(spatny));
            QVERIFY(!stranka->zkontroluj());
            QVERIFY(chyba->text().contains(QStringLiteral("musí mít 8 až 32")));
        }
        stranka->findChild<QPushButton*>(QStringLiteral("nahodnyKod"))->click();
        QVERIFY(platnyKod(kod->text().toStdString()));
        QVERIFY(stranka->zkontroluj());
        kod->setText(QStringLiteral("Klub2024"));
        QVERIFY(stranka->zkontroluj());
        QVERIFY(url->text().contains(QStringLiteral("http://192.168.1.10:8080/?kod=Klub2024")));
        QVERIFY(!qr->pixmap().isNull());
        QCOMPARE(qr->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 obrazekQr(QStringLiteral("http://192.168.1.10:8080/?kod=Klub2024"), 4));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ulozSnimek(dialog, QStringLiteral("zive-moznosti"));

        stranka->uloz();
        const NastaveniZive ulozene = NastaveniZive::nacti();
        QVERIFY(ulozene.zapnuto);
        QCOMPARE(ulozene.adresa, QStringLiteral("192.168.1.10"));
        QCOMPARE(ulozene.port, 8080);
        QCOMPARE(ulozene.kod, QStringLiteral("Klub2024"));
    }

    // The remembered options start the server, which serves the feed; a change restarts it,
    // with every lap of the race still served, and off stops it, within a second, with a client
    // on its event stream.
    void zapnutiZMoznosti() {
        PrenosZavodu prenos;
        SkriptovaneDialogy dialogy;
        OznameniBoxem oznameni(dialogy);
        ZiveVysledky sluzba(prenos, oznameni, std::nullopt);
        QVERIFY(!sluzba.bezi());
        const int port = volnyPort();
        NastaveniZive n;
        n.zapnuto = true;
        n.adresa = QStringLiteral("127.0.0.1");
        n.port = port;
        n.uloz();
        sluzba.poZmene();
        QVERIFY(sluzba.bezi());
        QCOMPARE(sluzba.adresa(), QStringLiteral("http://127.0.0.1:%1/").arg(port));
        SnimekZavodu sKolem = zavodSAdamem();
        sKolem.cisloZavodu = 1;
        sKolem.deni = {kolo(1, 1, 4321, 1)};
        prenos.vydej(sKolem);
        QTRY_VERIFY(stav(port).find(R"("jmeno":"Adam")") != std::string::npos);

        n.kod = QStringLiteral("Klub2024");
        n.uloz();
        sluzba.poZmene();
        QVERIFY(stav(port).find("403 Forbidden") != std::string::npos);
        QCOMPARE(sluzba.adresa(), QStringLiteral("http://127.0.0.1:%1/?kod=Klub2024").arg(port));
        QVERIFY(odpoved(port, "/api/kola?kod=Klub2024").find(R"("cas_ms":4321)") !=
                std::string::npos);

        KlientHttp divak(port);
        divak.posli(get("/api/udalosti?kod=Klub2024"));
        QVERIFY(divak.cekejNa("data: "));
        n.zapnuto = false;
        n.uloz();
        QElapsedTimer stopky;
        stopky.start();
        sluzba.poZmene();
        QVERIFY2(stopky.elapsed() < 1000, QByteArray::number(stopky.elapsed()) + " ms");
        qInfo("Zastavení serveru s divákem: %lld ms", static_cast<long long>(stopky.elapsed()));
        QVERIFY(!sluzba.bezi());
        divak.ctiDoKonce(std::chrono::seconds(2));
        QVERIFY(divak.zavreno());
        QVERIFY(!KlientHttp(port).pripojen());
        QVERIFY(dialogy.zaznam.isEmpty());
    }

    // --zive keeps the remembered access code, and the page shows the running server's address
    // and QR code although its own options are off.
    void zivePrikazovaRadkaSKodem() {
        NastaveniZive ulozene;
        ulozene.kod = QStringLiteral("Klub2024");
        ulozene.uloz();
        const int port = volnyPort();
        PrenosZavodu prenos;
        SkriptovaneDialogy dialogy;
        OznameniBoxem oznameni(dialogy);
        ZiveVysledky sluzba(prenos, oznameni, QStringLiteral("127.0.0.1:%1").arg(port));
        sluzba.spust();
        QVERIFY(sluzba.bezi());
        const QString adresa = QStringLiteral("http://127.0.0.1:%1/?kod=Klub2024").arg(port);
        QCOMPARE(sluzba.adresa(), adresa);
        QVERIFY(stav(port).find("403 Forbidden") != std::string::npos);

        DialogMoznosti dialog;
        auto* stranka = new StrankaZive(sluzba, {QStringLiteral("127.0.0.1")});
        dialog.pridejStranku(stranka);
        auto* qr = stranka->findChild<QLabel*>(QStringLiteral("qr"));
        QVERIFY(!stranka->findChild<QCheckBox*>(QStringLiteral("zapnuto"))->isChecked());
        QVERIFY(!qr->isHidden());
        QVERIFY(stranka->findChild<QLabel*>(QStringLiteral("url"))->text().contains(adresa));
        QCOMPARE(qr->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
                 obrazekQr(adresa, 4));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ulozSnimek(dialog, QStringLiteral("zive-moznosti-volba"));
        QVERIFY(dialogy.zaznam.isEmpty());
    }

    // A remembered code from before codes had to be long enough holds nothing: the server does
    // not start, and a notice says why.
    void kratkyUlozenyKod() {
        NastaveniZive n;
        n.zapnuto = true;
        n.adresa = QStringLiteral("127.0.0.1");
        n.port = volnyPort();
        n.kod = QStringLiteral("Klub7");
        n.uloz();
        PrenosZavodu prenos;
        SkriptovaneDialogy dialogy;
        OznameniBoxem oznameni(dialogy);
        ZiveVysledky sluzba(prenos, oznameni, std::nullopt);
        sluzba.spust();
        QVERIFY(!sluzba.bezi());
        QTRY_COMPARE(dialogy.zaznam.size(), 1);
        QVERIFY(dialogy.zaznam[0].contains(QStringLiteral("Přístupový kód musí mít 8 až 32")));
        QVERIFY(!KlientHttp(n.port).pripojen());
    }

    // --zive on a port another program has: a box says so, and the race goes on without the
    // page; a value that is no address says so too.
    void obsazenyPortZPrikazoveRadky() {
        ServerZive jinyProgram;
        std::string chyba;
        QVERIFY(jinyProgram.spust("127.0.0.1", 0, {}, chyba));
        PrenosZavodu prenos;
        SkriptovaneDialogy dialogy;
        OznameniBoxem oznameni(dialogy);
        ZiveVysledky sluzba(prenos, oznameni,
                            QStringLiteral("127.0.0.1:%1").arg(jinyProgram.port()));
        sluzba.spust();
        QVERIFY(!sluzba.bezi());
        QTRY_COMPARE(dialogy.zaznam.size(), 1);
        QVERIFY(
            dialogy.zaznam[0].startsWith(QStringLiteral("Varování: Živé výsledky nelze spustit.")));
        QVERIFY(dialogy.zaznam[0].contains(QStringLiteral("už používá jiný program")));
        QVERIFY(dialogy.zaznam[0].contains(QStringLiteral("Závod poběží bez nich.")));
        prenos.vydej(zavodSAdamem());
        QCOMPARE(prenos.snimek()->cislo, 3U);

        ZiveVysledky spatne(prenos, oznameni, QStringLiteral("localhost"));
        spatne.spust();
        QTRY_COMPARE(dialogy.zaznam.size(), 2);
        QVERIFY(dialogy.zaznam[1].contains(QStringLiteral("Volba --zive chce adresu a port")));
    }
};

VORLENTA_TEST_MAIN(TestStrankaZive)
#include "test_strankazive.moc"
