// The race on a real broker: Debian's mosquitto on 127.0.0.1 with a configuration of the
// test's own, mosquitto_sub as the subscriber, the race controller fed crossings on a
// pseudo-terminal, and the race log player as the judge of which laps the race counted.

#include <QProcess>
#include <QTest>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "brokervtestu.h"
#include "rizenivtestu.h"
#include "simulatorvtestu.h"
#include "stavjson.h"
#include "vysilanizavodu.h"

using namespace vorlenta;
using namespace vorlenta::test;
using json = nlohmann::json;

namespace {

const char* const JMENA[] = {"Adam Novák", "Eva Černá", "Bára Malá"};
constexpr int JEZDCU = 3;

// Short pauses between attempts: a restarted broker is found within half a second.
LimityVysilani rychleLimity() {
    LimityVysilani l;
    l.prvniPauza = std::chrono::milliseconds(100);
    l.nejdelsiPauza = std::chrono::milliseconds(400);
    return l;
}

NastaveniVysilani naBroker(int port, const QString& uzivatel = {}, const QString& heslo = {}) {
    NastaveniVysilani n;
    n.zapnuto = true;
    n.adresa = QStringLiteral("127.0.0.1");
    n.port = port;
    n.uzivatel = uzivatel;
    n.heslo = heslo;
    n.trat = QStringLiteral("Dráha A");
    return n;
}

// A race of three racers on the controller, its feed on the broker.
struct ZavodNaBrokeru {
    ZavodNaBrokeru() {
        for (int r = 0; r < JEZDCU; ++r) {
            p.nastaveni[indexJmena(r)] = JMENA[r];
        }
        p.nastaveni[POCET_KOL] = "50";
        p.rizeni.vyplnPocatecniRadky();
    }

    // The start, up to every racer's start crossing.
    bool zahaj() {
        bool ok = p.rizeni.zahaj();
        for (int kanal = 1; kanal <= JEZDCU; ++kanal) {
            ok = ok && projed(kanal);
        }
        p.rizeni.start();
        p.rizeni.tabule();
        // The start crossings: each racer's first lap begins.
        return ok && kola(1);
    }

    // The next racer in turn crosses the line, some 4 s after their last crossing.
    bool projed(int kanal) {
        cas_ += 1400 + 37 * kanal;
        t_ = cas_ + 1000;
        return p.projed(terminal, t_, cas_, kanal);
    }

    // Each racer crosses `pocet` times.
    bool kola(int pocet) {
        bool ok = true;
        for (int i = 0; i < pocet; ++i) {
            for (int kanal = 1; kanal <= JEZDCU; ++kanal) {
                ok = ok && projed(kanal);
            }
        }
        return ok;
    }

    // What the race counted, as the player lists it from the race log.
    QList<QByteArray> kolaZeZaznamu() const {
        return spustPrehravac(QStringLiteral(PREHRAVAC_PROGRAM),
                              {p.rizeni.cestaZaznamu(), QStringLiteral("--kola")})
            .trimmed()
            .split('\n');
    }

    Pseudoterminal terminal;
    RizeniVTestu p{terminal.slave()};
    VysilaniZavodu vysilani{p.rizeni.prenos(), p.oznameni, rychleLimity()};
    long cas_ = 1000;
    std::int64_t t_ = 1000;
};

// The broker, a subscriber on the track's laps there, and the race on the broker, started.
struct ZavodSOdberatelem {
    bool spust() {
        if (!broker.spust()) {
            qWarning("%s", qPrintable(broker.chyba()));
            return false;
        }
        odberatel.emplace(broker.port(), QStringLiteral("vorlenta/Dráha A/kola"));
        if (!odberatel->pockejNaOdber()) {
            return false;
        }
        z.vysilani.pouzij(naBroker(broker.port()));
        return QTest::qWaitFor([&] { return z.vysilani.stav().pripojeno; }, 5000) && z.zahaj();
    }

    BrokerVTestu broker;
    std::optional<OdberatelVTestu> odberatel;
    ZavodNaBrokeru z;
};

// A lap message of .../kola as the player's line: channel, name, lap, lap time and km/h (or
// "oprava" and the correction).
QByteArray radekHrace(const QByteArray& zprava) {
    const json z = json::parse(zprava.toStdString());
    const auto nebo = [](const json& hodnota) {
        return hodnota.is_null() ? std::string("...") : hodnota.dump();
    };
    std::string radek = std::to_string(z["kanal"].get<int>()) + '\t' +
                        z["jmeno"].get<std::string>() + '\t' +
                        std::to_string(z["kolo"].get<int>()) + '\t';
    if (z.contains("oprava")) {
        radek += std::string("oprava\t") + (z["oprava"].get<int>() > 0 ? "+1" : "-1");
    } else {
        radek += nebo(z["cas_ms"]) + '\t' + nebo(z["kmh"]);
    }
    return QByteArray::fromStdString(radek);
}

// The messages as the player's lines, each once: a message sent again after a lost connection
// (QoS 1 delivers at least once) carries a number the subscriber has seen. The numbers grow.
QList<QByteArray> kolaOdberatele(const QList<QByteArray>& zpravy, int* opakovanych = nullptr) {
    QList<QByteArray> radky;
    std::uint64_t posledni = 0;
    int opakovane = 0;
    for (const QByteArray& z : zpravy) {
        const auto cislo = json::parse(z.toStdString())["zprava"].get<std::uint64_t>();
        if (cislo <= posledni) {
            ++opakovane;
            continue;
        }
        posledni = cislo;
        radky.append(radekHrace(z));
    }
    if (opakovanych != nullptr) {
        *opakovanych = opakovane;
    }
    return radky;
}

// The retained message of a topic, as a new subscriber gets it at once.
QByteArray trvalaZprava(int port, const QString& tema) {
    QProcess sub;
    sub.start(QStringLiteral("mosquitto_sub"),
              {QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"),
               QString::number(port), QStringLiteral("-t"), tema, QStringLiteral("-C"),
               QStringLiteral("1"), QStringLiteral("-W"), QStringLiteral("5")});
    sub.waitForFinished(8000);
    return sub.readAllStandardOutput().trimmed();
}

std::string bezCisla(const QByteArray& stav) {
    json j = json::parse(stav.toStdString());
    j["zavod"].erase("cislo");
    return j.dump();
}

}  // namespace

class TestVysilaniZavodu : public QObject {
    Q_OBJECT
  private slots:
    void publikovani();
    void frontaPresRestartBrokeru();
    void spatneHeslo();
    void tls();
};

// Every lap and correction at the subscriber as the race log has them; the state retained, the
// same JSON as the live results' /api/stav; the program's presence retained too.
void TestVysilaniZavodu::publikovani() {
    ZavodSOdberatelem zavod;
    QVERIFY(zavod.spust());
    ZavodNaBrokeru& z = zavod.z;
    const BrokerVTestu& broker = zavod.broker;
    OdberatelVTestu& odberatel = *zavod.odberatel;
    QVERIFY(z.kola(2));
    z.p.rizeni.opravaKola(2, 1);
    QVERIFY(z.kola(1));

    const QList<QByteArray> ocekavana = z.kolaZeZaznamu();
    QCOMPARE(ocekavana.size(), 3 * 3 + 1);
    QVERIFY(odberatel.pockejNaZpravy(ocekavana.size()));
    QCOMPARE(kolaOdberatele(odberatel.zpravy()), ocekavana);

    QVERIFY(QTest::qWaitFor([&] { return z.vysilani.stav().cekajicich == 0; }, 5000));
    const QByteArray stav = trvalaZprava(broker.port(), QStringLiteral("vorlenta/Dráha A/stav"));
    QCOMPARE(bezCisla(stav),
             bezCisla(QByteArray::fromStdString(stavJson(*z.p.rizeni.prenos().snimek()).dump())));
    const QString pripojeni = QStringLiteral("vorlenta/Dráha A/pripojeni");
    QCOMPARE(trvalaZprava(broker.port(), pripojeni), QByteArray(R"({"verze":1,"pripojeno":true})"));
    z.vysilani.zastav();
    QCOMPARE(trvalaZprava(broker.port(), pripojeni),
             QByteArray(R"({"verze":1,"pripojeno":false})"));
    QCOMPARE(z.p.dialogy.zaznam, QStringList());
}

// The broker stops in the middle of the race and starts again: the race goes on meanwhile, and
// the subscriber gets every lap once, in order.
void TestVysilaniZavodu::frontaPresRestartBrokeru() {
    ZavodSOdberatelem zavod;
    QVERIFY(zavod.spust());
    ZavodNaBrokeru& z = zavod.z;
    BrokerVTestu& broker = zavod.broker;
    OdberatelVTestu& odberatel = *zavod.odberatel;
    QVERIFY(z.kola(2));
    QVERIFY(odberatel.pockejNaZpravy(6));

    broker.zastav();
    QVERIFY(QTest::qWaitFor([&] { return !z.vysilani.stav().pripojeno; }, 5000));
    QVERIFY(z.kola(3));
    z.p.rizeni.opravaKola(1, -1);
    QCOMPARE(z.p.rizeni.prenos().snimek()->zavodnici[0].kola, 4);
    QVERIFY(z.vysilani.stav().cekajicich >= 9);

    QVERIFY2(broker.spust(), qPrintable(broker.chyba()));
    QVERIFY(odberatel.pockejNaOdber(2));
    QVERIFY(z.kola(1));
    const QList<QByteArray> ocekavana = z.kolaZeZaznamu();
    QCOMPARE(ocekavana.size(), 6 * 3 + 1);
    QVERIFY(QTest::qWaitFor(
        [&] { return kolaOdberatele(odberatel.zpravy()).size() >= ocekavana.size(); }, 20000));
    int opakovanych = 0;
    QCOMPARE(kolaOdberatele(odberatel.zpravy(), &opakovanych), ocekavana);
    qInfo("Zpráv poslaných znovu po ztrátě spojení: %d", opakovanych);
    QCOMPARE(z.p.dialogy.zaznam, QStringList());
}

// A wrong password: one notice however often the program tries again, the race goes on, and
// the password is in no notice, no line of the program's output and not in the race log. With
// the right one, what waited goes out.
void TestVysilaniZavodu::spatneHeslo() {
    const QString heslo = QStringLiteral("spravne-heslo-7");
    const QString spatne = QStringLiteral("spatne-heslo-13");
    BrokerVTestu broker(QStringLiteral("klub"), heslo);
    QVERIFY2(broker.spust(), qPrintable(broker.chyba()));
    OdberatelVTestu odberatel(
        broker.port(), QStringLiteral("vorlenta/Dráha A/kola"),
        {QStringLiteral("-u"), QStringLiteral("klub"), QStringLiteral("-P"), heslo});
    QVERIFY(odberatel.pockejNaOdber());

    std::ostringstream vystup;
    std::streambuf* puvodni = std::cerr.rdbuf(vystup.rdbuf());
    ZavodNaBrokeru z;
    z.vysilani.pouzij(naBroker(broker.port(), QStringLiteral("klub"), spatne));
    QVERIFY(z.zahaj());
    QVERIFY(z.kola(2));
    // Some five attempts at 0.1, 0.2 and 0.4 s.
    QTest::qWait(1500);
    std::cerr.rdbuf(puvodni);
    QCOMPARE(z.p.rizeni.prenos().snimek()->zavodnici[0].kola, 2);
    QVERIFY(!z.vysilani.stav().pripojeno);
    QCOMPARE(QString::fromStdString(z.vysilani.stav().chyba),
             QStringLiteral("Broker odmítl uživatele nebo heslo."));
    QCOMPARE(z.p.dialogy.zaznam.size(), 1);
    QVERIFY2(z.p.dialogy.zaznam.first().startsWith(
                 QStringLiteral("Vysílání: Broker odmítl uživatele nebo heslo.")),
             qPrintable(z.p.dialogy.zaznam.first()));
    const std::string radky = vystup.str();
    QVERIFY2(std::count(radky.begin(), radky.end(), '\n') >= 3, radky.c_str());
    for (const QString& text : {z.p.dialogy.zaznam.join('\n'), QString::fromStdString(radky),
                                QString::fromUtf8(obsahSouboru(z.p.rizeni.cestaZaznamu()))}) {
        QVERIFY2(!text.contains(spatne) && !text.contains(heslo), qPrintable(text));
    }

    z.vysilani.pouzij(naBroker(broker.port(), QStringLiteral("klub"), heslo));
    QVERIFY(odberatel.pockejNaZpravy(6));
    QCOMPARE(kolaOdberatele(odberatel.zpravy()), z.kolaZeZaznamu());
    QCOMPARE(z.p.dialogy.zaznam.size(), 1);
}

// TLS: a broker whose certificate no authority of the system signed is refused (said on the page,
// no box); with its authority the race goes out.
void TestVysilaniZavodu::tls() {
    BrokerVTestu broker({}, {}, true);
    QVERIFY2(broker.spust(), qPrintable(broker.chyba()));
    OdberatelVTestu odberatel(broker.port(), QStringLiteral("vorlenta/Dráha A/kola"),
                              {QStringLiteral("--cafile"), broker.certifikatAutority()});
    QVERIFY(odberatel.pockejNaOdber());
    NastaveniVysilani n = naBroker(broker.port());
    n.tls = true;
    {
        ZavodNaBrokeru systemove;
        systemove.vysilani.pouzij(n);
        QTRY_VERIFY(!systemove.vysilani.stav().chyba.empty());
        QCOMPARE(QString::fromStdString(systemove.vysilani.stav().chyba),
                 QStringLiteral("Spojení TLS s brokerem selhalo (jeho certifikát nebo jméno "
                                "neodpovídá)."));
        QCOMPARE(systemove.p.dialogy.zaznam, QStringList());
    }
    LimityVysilani limity = rychleLimity();
    limity.certifikaty = broker.certifikatAutority().toStdString();
    ZavodNaBrokeru z;
    VysilaniZavodu vysilani(z.p.rizeni.prenos(), z.p.oznameni, limity);
    vysilani.pouzij(n);
    QVERIFY(z.zahaj());
    QVERIFY(z.kola(1));
    QVERIFY(odberatel.pockejNaZpravy(3));
    QCOMPARE(kolaOdberatele(odberatel.zpravy()), z.kolaZeZaznamu());
}

QTEST_GUILESS_MAIN(TestVysilaniZavodu)
#include "test_vysilanizavodu.moc"
