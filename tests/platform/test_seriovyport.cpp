#include <QTemporaryDir>
#include <QtTest>

#include "nastaveni.h"
#include "parametryportu.h"
#include "prostreditestu.h"
#include "pseudoterminal.h"
#include "seriovykanal.h"
#include "skriptovanedialogy.h"
#include "testovacicasovace.h"

using namespace vorlenta;

namespace {

const QString kNelzeOtevrit = QStringLiteral("Chyba: Komunikační port nelze otevřít!");
const QString kChybaNastaveni =
    QStringLiteral("Chyba: Nastala chyba při komunikaci se sériovým portem!");

Nastaveni tovarniPro(const QString& port) {
    Nastaveni n;
    n.nastavTovarni();
    n[KOMUNIKACNI_PORT] = port.toStdString();
    return n;
}

// Records like the track unit's: channel, tank, status, three blanks, ten-digit time, CR LF.
QByteArray zaznamy(int pocetBajtu) {
    QByteArray data;
    for (int i = 0; data.size() < pocetBajtu; ++i) {
        data += QStringLiteral("%1700   %2\r\n")
                    .arg(i % 32 + 1, 2, 10, QLatin1Char('0'))
                    .arg(1000 + i, 10, 10, QLatin1Char('0'))
                    .toLatin1();
    }
    return data.left(pocetBajtu);
}

}  // namespace

class TestSeriovyPort : public QObject {
    Q_OBJECT

    SkriptovaneDialogy dialogy_;
    std::unique_ptr<TestovaciCasovace> casovace_;
    std::unique_ptr<SeriovyKanal> kanal_;

    // One poll, waited for with the event loop running; the block it delivered. With
    // doLimitu the poll must still be waiting once the events so far are handled, and the read
    // limit's tick (timer 9, 1000 ms) ends it; without, the read limit never ticks.
    QByteArray jednoCteni(bool doLimitu = false) {
        QByteArray blok;
        bool hotovo = false;
        if (!kanal_->zacniCteni([&](const QByteArray& b) {
                blok = b;
                hotovo = true;
            })) {
            return QByteArrayLiteral("CTENI NEZACALO");
        }
        if (doLimitu) {
            QTest::qWait(20);
            if (hotovo || casovace_->interval(CASOVAC_LIMITU_CTENI) != 1000 ||
                !casovace_->tikni(CASOVAC_LIMITU_CTENI)) {
                return QByteArrayLiteral("CTENI NECEKALO NA LIMIT");
            }
        }
        if (!QTest::qWaitFor([&] { return hotovo; }, 10000)) {
            return QByteArrayLiteral("CTENI NESKONCILO");
        }
        return blok;
    }

  private slots:
    void init() {
        dialogy_ = SkriptovaneDialogy();
        casovace_ = std::make_unique<TestovaciCasovace>();
        kanal_ = std::make_unique<SeriovyKanal>(dialogy_, *casovace_);
    }
    void cleanup() {
        kanal_.reset();
        casovace_.reset();
    }

    void tabulkyTextu_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("rychlost");
        QTest::newRow("CBR_57600") << "CBR_57600" << 57600u;
        QTest::newRow("CBR_14400") << "CBR_14400" << 14400u;
        QTest::newRow("CBR_19200") << "CBR_19200" << 19200u;
        QTest::newRow("CBR_110") << "CBR_110" << 110u;
        QTest::newRow("CBR_256000") << "CBR_256000" << 256000u;
        QTest::newRow("male pismena") << "cbr_57600" << 0u;
        QTest::newRow("prazdny") << "" << 0u;
    }
    void tabulkyTextu() {
        QFETCH(QString, text);
        QFETCH(uint, rychlost);
        QCOMPARE(rychlostZTextu(text.toStdString()), rychlost);
    }

    void paritaStopBityABity() {
        QCOMPARE(paritaZTextu("NOPARITY"), 0);
        QCOMPARE(paritaZTextu("ODDPARITY"), 1);
        QCOMPARE(paritaZTextu("EVENPARITY"), 2);
        QCOMPARE(paritaZTextu("MARKPARITY"), 3);
        QCOMPARE(paritaZTextu("SPACEPARITY"), 0);
        QCOMPARE(stopBityZTextu("ONESTOPBIT"), 0);
        QCOMPARE(stopBityZTextu("ONE5STOPBITS"), 1);
        QCOMPARE(stopBityZTextu("TWOSTOPBITS"), 2);
        QCOMPARE(stopBityZTextu("twostopbits"), 0);
        Nastaveni n;
        n.nastavTovarni();
        QCOMPARE(sestavParametryPortu(n), (ParametryPortu{57600, 8, 0, 0}));
        for (const auto& [text, bity] : {std::pair{"7", 7}, {"", 0}, {"264", 8}, {"x", 0}}) {
            n[POCET_BITU] = text;
            QCOMPARE(sestavParametryPortu(n).pocetBitu, bity);
        }
    }

    void nazvyPortu() {
        QCOMPARE(nazevZarizeni("COM1"), QStringLiteral("/dev/ttyS0"));
        QCOMPARE(nazevZarizeni("COM12"), QStringLiteral("/dev/ttyS11"));
        QCOMPARE(nazevZarizeni("/dev/ttyUSB0"), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(nazevZarizeni("/tmp/a b/port"), QStringLiteral("/tmp/a b/port"));
    }

    void tovarniNastaveniNaTerminalu() {
        Pseudoterminal terminal;
        QVERIFY(terminal.platny());
        QVERIFY(kanal_->OtevriSeriovyPort(tovarniPro(terminal.slave())));
        QVERIFY(dialogy_.zaznam.isEmpty());
        const termios t = terminal.atributy();
        QCOMPARE(cfgetospeed(&t), speed_t(B57600));
        QCOMPARE(cfgetispeed(&t), speed_t(B57600));
        QCOMPARE(t.c_cflag & CSIZE, tcflag_t(CS8));
        QCOMPARE(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
        QCOMPARE(t.c_iflag & (IXON | IXOFF | ICRNL), tcflag_t(0));
        QCOMPARE(kanal_->port().port().openMode(), QIODevice::ReadOnly);
    }

    void parametryNaTerminalu_data() {
        QTest::addColumn<QString>("klic");
        QTest::addColumn<QString>("hodnota");
        QTest::addColumn<uint>("maska");
        QTest::addColumn<uint>("ocekavano");
        // A pseudo-terminal always carries 8 bits without parity, so only rate and stop bits
        // can be read back; the other fields are the tables' business.
        QTest::newRow("19200") << "RychlostPrenosu"
                               << "CBR_19200" << uint(CBAUD) << uint(B19200);
        QTest::newRow("115200") << "RychlostPrenosu"
                                << "CBR_115200" << uint(CBAUD) << uint(B115200);
        QTest::newRow("dva stop bity") << "StopBity"
                                       << "TWOSTOPBITS" << uint(CSTOPB) << uint(CSTOPB);
    }
    void parametryNaTerminalu() {
        QFETCH(QString, klic);
        QFETCH(QString, hodnota);
        QFETCH(uint, maska);
        QFETCH(uint, ocekavano);
        Pseudoterminal terminal;
        Nastaveni n = tovarniPro(terminal.slave());
        const auto index = std::find(listNames.begin(), listNames.end(), klic.toStdString());
        n[static_cast<int>(index - listNames.begin())] = hodnota.toStdString();
        QVERIFY(kanal_->OtevriSeriovyPort(n));
        QCOMPARE(terminal.atributy().c_cflag & maska, ocekavano);
    }

    // 14 400 Bd is no standard terminal rate; the port takes it as a custom one.
    void rychlost14400() {
        Pseudoterminal terminal;
        Nastaveni n = tovarniPro(terminal.slave());
        n[RYCHLOST_PRENOSU] = "CBR_14400";
        QVERIFY(kanal_->OtevriSeriovyPort(n));
        QCOMPARE(kanal_->port().port().baudRate(), 14400);
    }

    void nastaveniMimoTabulku_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("hodnota");
        QTest::newRow("rychlost malymi") << int(RYCHLOST_PRENOSU) << "cbr_57600";
        QTest::newRow("bez bitu") << int(POCET_BITU) << "";
    }
    void nastaveniMimoTabulku() {
        QFETCH(int, index);
        QFETCH(QString, hodnota);
        Pseudoterminal terminal;
        Nastaveni n = tovarniPro(terminal.slave());
        n[index] = hodnota.toStdString();
        QVERIFY(!kanal_->OtevriSeriovyPort(n));
        QCOMPARE(dialogy_.zaznam, QStringList{kChybaNastaveni});
        QCOMPARE(dialogy_.ikony, QList<Ikona>{Ikona::varovani});
        QVERIFY(!kanal_->jeOtevreny());
        // Mended settings open the same port at the next start.
        QVERIFY(kanal_->OtevriSeriovyPort(tovarniPro(terminal.slave())));
    }

    void portNelzeOtevrit() {
        Pseudoterminal terminal;
        SkriptovaneDialogy jineDialogy;
        TestovaciCasovace jineCasovace;
        SeriovyKanal jinyProgram(jineDialogy, jineCasovace);
        QVERIFY(jinyProgram.OtevriSeriovyPort(tovarniPro(terminal.slave())));
        QVERIFY(!kanal_->OtevriSeriovyPort(tovarniPro(terminal.slave())));
        QVERIFY(!kanal_->OtevriSeriovyPort(tovarniPro(QStringLiteral("/dev/neexistuje"))));
        QCOMPARE(dialogy_.zaznam, (QStringList{kNelzeOtevrit, kNelzeOtevrit}));
        QCOMPARE(dialogy_.ikony, (QList<Ikona>{Ikona::varovani, Ikona::varovani}));
        jinyProgram.zavri();
        QVERIFY(kanal_->OtevriSeriovyPort(tovarniPro(terminal.slave())));
    }

    // What arrived since the last purge counts, the first 636 bytes of it; the rest is purged.
    void plnyBlok() {
        Pseudoterminal terminal;
        QVERIFY(kanal_->OtevriSeriovyPort(tovarniPro(terminal.slave())));
        const QByteArray data = zaznamy(900);
        QVERIFY(terminal.posli(data));
        QTRY_VERIFY(kanal_->port().port().bytesAvailable() >= 900);
        QCOMPARE(jednoCteni(), data.left(636));
        const QByteArray dalsi = zaznamy(700).right(636);
        QVERIFY(terminal.posli(dalsi));
        QCOMPARE(jednoCteni(), dalsi);
    }

    // The unit never stops sending: between two polls more arrives than the input queue holds.
    // The port must keep receiving after the queue was full and purged.
    void souvislyProud() {
        Pseudoterminal terminal;
        QVERIFY(kanal_->OtevriSeriovyPort(tovarniPro(terminal.slave())));
        for (int poll = 0; poll < 3; ++poll) {
            const QByteArray data = zaznamy(3000);
            QVERIFY(terminal.posli(data));
            QTRY_VERIFY(kanal_->port().port().bytesAvailable() >= SeriovyPort::VELIKOST_FRONTY);
            QCOMPARE(jednoCteni(), data.left(636));
        }
    }

    // A block that fills while the poll waits; the window goes on meanwhile.
    void blokPrichaziPostupne() {
        Pseudoterminal terminal;
        QVERIFY(kanal_->OtevriSeriovyPort(tovarniPro(terminal.slave())));
        const QByteArray data = zaznamy(700);
        QByteArray blok;
        QVERIFY(kanal_->zacniCteni([&](const QByteArray& b) { blok = b; }));
        QVERIFY(!kanal_->zacniCteni([](const QByteArray&) {}));
        QVERIFY(terminal.posli(data.left(300)));
        QTest::qWait(50);
        QVERIFY(kanal_->cteniBezi());
        QVERIFY(terminal.posli(data.mid(300)));
        QTRY_VERIFY_WITH_TIMEOUT(!kanal_->cteniBezi(), 10000);
        QCOMPARE(blok, data.left(636));
    }

    // Less than a block: the poll waits for its read limit and hands on what came.
    void kratkyAPrazdnyBlok() {
        Pseudoterminal terminal;
        QVERIFY(kanal_->OtevriSeriovyPort(tovarniPro(terminal.slave())));
        QCOMPARE(jednoCteni(true), QByteArray());
        QVERIFY(!casovace_->bezi(CASOVAC_LIMITU_CTENI));
        const QByteArray data = zaznamy(100);
        QVERIFY(terminal.posli(data));
        QTRY_VERIFY(kanal_->port().port().bytesAvailable() >= 100);
        QCOMPARE(jednoCteni(true), data);
    }

    // A box opened by the receiver of a block runs its own event loop: the next poll reads
    // meanwhile, and the line's notifications still come, as the block is handed on from the
    // event loop.
    void cteniBehemZpracovani() {
        Pseudoterminal terminal;
        QVERIFY(kanal_->OtevriSeriovyPort(tovarniPro(terminal.slave())));
        const QByteArray data = zaznamy(1272);
        QVERIFY(terminal.posli(data.left(636)));
        QByteArray druhy;
        bool hotovo = false;
        QVERIFY(kanal_->zacniCteni([&](const QByteArray&) {
            QVERIFY(!kanal_->cteniBezi());
            QVERIFY(kanal_->zacniCteni([&](const QByteArray& b) { druhy = b; }));
            QVERIFY(terminal.posli(data.mid(636)));
            QTRY_VERIFY_WITH_TIMEOUT(!kanal_->cteniBezi(), 10000);
            hotovo = true;
        }));
        QTRY_VERIFY_WITH_TIMEOUT(hotovo, 10000);
        QCOMPARE(druhy, data.mid(636));
    }

    // Fast reading: the records as they come, one cut between two reads joined, the fragment
    // in front of the first record end dropped; a poll waits for the line and is ended by the
    // records; the read limit hands it what was left unfinished.
    void rychleCteni() {
        Pseudoterminal terminal;
        QList<QByteArray> prisle;
        kanal_->ctiPrubezne([&](const QByteArray& z) { prisle << z; });
        QVERIFY(kanal_->OtevriSeriovyPort(tovarniPro(terminal.slave())));
        const QByteArray data = zaznamy(19 * 4);
        QVERIFY(terminal.posli("00001234\r\n" + data.left(19 + 7)));
        QTRY_COMPARE(prisle, QList<QByteArray>{"\r\n" + data.left(19)});
        QTest::qWait(50);
        QCOMPARE(prisle.size(), 1);
        bool tichoNehlaseno = true;
        QVERIFY(kanal_->zacniCteni([&](const QByteArray&) { tichoNehlaseno = false; }));
        QVERIFY(terminal.posli(data.mid(19 + 7)));
        QTRY_COMPARE(prisle.size(), 2);
        QCOMPARE(prisle[1], "\r\n" + data.mid(19));
        QVERIFY(!kanal_->cteniBezi());
        QVERIFY(tichoNehlaseno);
        QVERIFY(terminal.posli(data.left(10)));
        QCOMPARE(jednoCteni(true), data.left(10));
        QCOMPARE(prisle.size(), 2);
    }

    // The device goes (the far end closes) and comes back under the same name.
    void znovuotevreniPoVypadku() {
        QTemporaryDir slozka;
        const QString cesta = slozka.filePath(QStringLiteral("jednotka"));
        auto terminal = std::make_unique<Pseudoterminal>();
        QVERIFY(QFile::link(terminal->slave(), cesta));
        QVERIFY(kanal_->OtevriSeriovyPort(tovarniPro(cesta)));
        terminal.reset();
        QTRY_VERIFY(!kanal_->jeOtevreny());
        QVERIFY(!kanal_->port().port().isOpen());
        // A port that is gone ends the poll at once, without its read limit.
        QCOMPARE(jednoCteni(), QByteArray());
        QVERIFY(!casovace_->bezi(CASOVAC_LIMITU_CTENI));
        QVERIFY(!kanal_->obnovPoVypadku());

        terminal = std::make_unique<Pseudoterminal>();
        QVERIFY(QFile::remove(cesta));
        QVERIFY(QFile::link(terminal->slave(), cesta));
        QVERIFY(kanal_->obnovPoVypadku());
        const QByteArray data = zaznamy(636);
        QVERIFY(terminal->posli(data));
        QCOMPARE(jednoCteni(), data);
        QVERIFY(dialogy_.zaznam.isEmpty());
    }
};

VORLENTA_TEST_MAIN(TestSeriovyPort)
#include "test_seriovyport.moc"
