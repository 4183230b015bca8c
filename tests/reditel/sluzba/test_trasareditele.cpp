// The director's page on the live results' server, against a race controller on a
// pseudo-terminal: a table of hostile requests (no code, a wrong code slowed down, another
// site's POST without the page's token or with its own Origin, a session replayed after the
// page was turned off, a GET that tries to change something), each refused with the race
// unchanged and no box on the PC; the actions as inputs of the race log with the race's refusals
// as their answers; the racers' stop buttons; and an answer the race's thread does not give in
// time.
#include <gtest/gtest.h>

#include <QFile>
#include <nlohmann/json.hpp>
#include <thread>

#include "zavodsreditelem.h"

using namespace vorlenta;
using namespace vorlenta::test;
using namespace std::chrono_literals;

namespace {

// A request as a browser (or someone else) sends it; empty fields are left out.
struct Pozadavek {
    std::string metoda = "POST";
    std::string cil = "/reditel/akce";
    std::string telo{};
    std::string cookie{};
    std::string origin{};
    std::string typ = "application/json";

    std::string text(const std::string& host) const {
        std::string t = metoda + " " + cil + " HTTP/1.1\r\nHost: " + host + "\r\n";
        if (!cookie.empty()) {
            t += "Cookie: " + cookie + "\r\n";
        }
        if (!origin.empty()) {
            t += "Origin: " + origin + "\r\n";
        }
        if (metoda == "POST") {
            t += "Content-Type: " + typ + "\r\nContent-Length: " + std::to_string(telo.size()) +
                 "\r\n";
        }
        return t + "\r\n" + telo;
    }
};

struct Prihlaseny {
    std::string cookie;  // "vorlenta_reditel=..."
    std::string token;   // the page's
};

class TrasaReditele : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(z.spusten);
        ASSERT_TRUE(z.odstartuj(2));
        // The start crossings after the signal, then Adam's first lap.
        ASSERT_TRUE(z.projed(1, 5000));
        ASSERT_TRUE(z.projed(2, 5100));
        ASSERT_TRUE(z.projed(1, 9000));
        ASSERT_EQ(z.p.rizeni.snimek()->zavodnici[0].kola, 1);
    }

    std::string posli(const Pozadavek& p, const char* zdroj = nullptr) {
        return z.posli(p.text(z.host()), zdroj);
    }

    // The QR code's address: the session's cookie, then the page's token from its state.
    Prihlaseny prihlas() {
        const std::string o =
            posli({.metoda = "GET", .cil = std::string("/reditel?kod=") + ZavodSReditelem::KOD});
        EXPECT_EQ(stavovyRadek(o), "HTTP/1.1 303 See Other");
        EXPECT_EQ(hlavicka(o, "Location"), "/reditel");
        const std::string cookie = hlavicka(o, "Set-Cookie");
        EXPECT_NE(cookie.find("; HttpOnly"), std::string::npos) << cookie;
        EXPECT_NE(cookie.find("; SameSite=Strict"), std::string::npos) << cookie;
        EXPECT_NE(cookie.find("; Path=/reditel"), std::string::npos) << cookie;
        Prihlaseny p{.cookie = cookie.substr(0, cookie.find(';')), .token = {}};
        const std::string stav =
            posli({.metoda = "GET", .cil = "/reditel/stav", .cookie = p.cookie});
        EXPECT_EQ(stavovyRadek(stav), "HTTP/1.1 200 OK") << stav;
        p.token = nlohmann::json::parse(telo(stav))["reditel"]["token"];
        return p;
    }

    Pozadavek akce(const Prihlaseny& p, const std::string& json) const {
        return {.telo = json, .cookie = p.cookie, .origin = z.puvod()};
    }

    std::string akceSTokenem(const Prihlaseny& p, const std::string& akce) const {
        return R"({"akce":")" + akce + R"(","token":")" + p.token + R"("})";
    }

    ZavodSReditelem z;
};

TEST_F(TrasaReditele, NepratelskePozadavkyNicNezmeni) {
    const Prihlaseny p = prihlas();
    const std::string stop = akceSTokenem(p, "preruseni");
    const std::string tokenJezdce = z.tablet.tokenJezdce(1);
    const struct {
        const char* nazev;
        Pozadavek pozadavek;
        const char* stav;
    } pripady[] = {
        {"stav bez kódu", {.metoda = "GET", .cil = "/reditel/stav"}, "401 Unauthorized"},
        {"akce bez kódu", {.telo = stop, .origin = z.puvod()}, "401 Unauthorized"},
        {"cizí relace",
         {.telo = stop,
          .cookie = "vorlenta_reditel=0123456789abcdef0123456789abcdef",
          .origin = z.puvod()},
         "401 Unauthorized"},
        {"kód místo relace",
         {.telo = stop,
          .cookie = std::string("vorlenta_reditel=") + ZavodSReditelem::KOD,
          .origin = z.puvod()},
         "401 Unauthorized"},
        {"cizí stránka bez tokenu", akce(p, R"({"akce":"preruseni"})"), "403 Forbidden"},
        {"token relace místo tokenu stránky",
         akce(p, R"({"akce":"preruseni","token":")" + p.cookie.substr(17) + R"("})"),
         "403 Forbidden"},
        {"cizí Origin",
         {.telo = stop, .cookie = p.cookie, .origin = "http://zly.example"},
         "403 Forbidden"},
        {"Origin jiného portu",
         {.telo = stop, .cookie = p.cookie, .origin = "http://127.0.0.1:1"},
         "403 Forbidden"},
        {"bez Origin", {.telo = stop, .cookie = p.cookie}, "403 Forbidden"},
        {"formulář cizí stránky",
         {.telo = "akce=preruseni&token=" + p.token,
          .cookie = p.cookie,
          .origin = z.puvod(),
          .typ = "application/x-www-form-urlencoded"},
         "415 Unsupported Media Type"},
        {"JSON jako text/plain",
         {.telo = stop, .cookie = p.cookie, .origin = z.puvod(), .typ = "text/plain"},
         "415 Unsupported Media Type"},
        {"akce GETem",
         {.metoda = "GET",
          .cil = "/reditel/akce?akce=preruseni&token=" + p.token,
          .cookie = p.cookie},
         "404 Not Found"},
        {"STOP jezdce GETem",
         {.metoda = "GET", .cil = "/jezdec/1/stop?token=" + tokenJezdce},
         "200 OK"},
        {"přihlášení z cizí stránky",
         {.cil = "/reditel/prihlaseni",
          .telo = std::string(R"({"kod":")") + ZavodSReditelem::KOD + R"("})",
          .origin = "http://zly.example"},
         "403 Forbidden"},
        {"PUT",
         {.metoda = "PUT", .telo = stop, .cookie = p.cookie, .origin = z.puvod()},
         "405 Method Not Allowed"},
        {"OPTIONS",
         {.metoda = "OPTIONS", .origin = "http://zly.example"},
         "405 Method Not Allowed"},
        {"POST mimo stránku ředitele",
         {.cil = "/api/stav", .telo = stop, .cookie = p.cookie, .origin = z.puvod()},
         "405 Method Not Allowed"},
        {"neznámá akce", akce(p, akceSTokenem(p, "restart")), "400 Bad Request"},
    };
    const SnimekPtr pred = z.p.rizeni.snimek();
    for (const auto& pripad : pripady) {
        SCOPED_TRACE(pripad.nazev);
        const std::string o = posli(pripad.pozadavek);
        EXPECT_EQ(stavovyRadek(o), std::string("HTTP/1.1 ") + pripad.stav) << o;
        QCoreApplication::processEvents();
        EXPECT_EQ(z.p.rizeni.snimek()->cislo, pred->cislo);
        EXPECT_FALSE(z.p.rizeni.snimek()->prerusen);
    }
    EXPECT_TRUE(z.p.dialogy.zaznam.isEmpty()) << z.p.dialogy.zaznam.join('\n').toStdString();
    EXPECT_TRUE(z.tablet.denik().zapisy().empty());
    // The same session with its token and the page's Origin is what acts.
    EXPECT_EQ(stavovyRadek(posli(akce(p, stop))), "HTTP/1.1 200 OK");
    EXPECT_TRUE(z.p.rizeni.snimek()->prerusen);
}

// Five wrong codes from one address, then each try waits, the right code too; another address
// is not slowed.
TEST_F(TrasaReditele, ChybneKodyZpomaluji) {
    const auto prihlaseni = [&](const std::string& kod) {
        return Pozadavek{.cil = "/reditel/prihlaseni",
                         .telo = R"({"kod":")" + kod + R"("})",
                         .origin = z.puvod()};
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(stavovyRadek(posli(prihlaseni("Hadam" + std::to_string(1000 + i)), "127.0.0.2")),
                  "HTTP/1.1 403 Forbidden");
    }
    const std::string cekej = posli(prihlaseni(ZavodSReditelem::KOD), "127.0.0.2");
    EXPECT_EQ(stavovyRadek(cekej), "HTTP/1.1 429 Too Many Requests");
    EXPECT_EQ(hlavicka(cekej, "Retry-After"), "1");
    EXPECT_TRUE(hlavicka(cekej, "Set-Cookie").empty());
    EXPECT_EQ(stavovyRadek(posli(
                  {.metoda = "GET", .cil = std::string("/reditel?kod=") + ZavodSReditelem::KOD},
                  "127.0.0.2")),
              "HTTP/1.1 429 Too Many Requests");
    const std::string jinde = posli(prihlaseni(ZavodSReditelem::KOD), "127.0.0.3");
    EXPECT_EQ(stavovyRadek(jinde), "HTTP/1.1 200 OK");
    EXPECT_NE(hlavicka(jinde, "Set-Cookie").find("HttpOnly; SameSite=Strict"), std::string::npos);
    EXPECT_EQ(stavovyRadek(posli({.metoda = "GET", .cil = "/reditel?kod=Hadam9999"}, "127.0.0.4")),
              "HTTP/1.1 403 Forbidden");
    EXPECT_EQ(z.p.rizeni.snimek()->zavodnici[0].kola, 1);
}

// Turned off, the page and every session are gone; turned on again, no old session holds.
TEST_F(TrasaReditele, PoVypnutiRelaceNeplati) {
    const Prihlaseny p = prihlas();
    const std::string stop = akceSTokenem(p, "preruseni");
    z.tablet.pouzij({.zapnuto = false, .kod = ZavodSReditelem::KOD, .hodin = 2});
    EXPECT_EQ(stavovyRadek(posli(akce(p, stop))), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(stavovyRadek(posli({.metoda = "GET", .cil = "/reditel"})), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(stavovyRadek(posli(
                  {.metoda = "GET", .cil = std::string("/reditel?kod=") + ZavodSReditelem::KOD})),
              "HTTP/1.1 404 Not Found");
    z.tablet.pouzij({.zapnuto = true, .kod = ZavodSReditelem::KOD, .hodin = 2});
    EXPECT_EQ(stavovyRadek(posli(akce(p, stop))), "HTTP/1.1 401 Unauthorized");
    QCoreApplication::processEvents();
    EXPECT_FALSE(z.p.rizeni.snimek()->prerusen);
    const Prihlaseny znovu = prihlas();
    EXPECT_EQ(stavovyRadek(posli(akce(znovu, akceSTokenem(znovu, "preruseni")))),
              "HTTP/1.1 200 OK");
    EXPECT_TRUE(z.p.rizeni.snimek()->prerusen);
}

// Each action is the keyboard's input in the race log; a refusal of the race is the answer,
// never a box on the PC; the list says who did what and what came of it.
TEST_F(TrasaReditele, AkceJsouVstupyZavodu) {
    const Prihlaseny p = prihlas();
    const auto proved = [&](const std::string& json) {
        const std::string o = posli(akce(p, json));
        return std::pair(stavovyRadek(o),
                         nlohmann::json::parse(telo(o))["zprava"].get<std::string>());
    };
    const auto sTokenem = [&](const std::string& akce, int kanal) {
        return R"({"akce":")" + akce + R"(","kanal":)" + std::to_string(kanal) + R"(,"token":")" +
               p.token + R"("})";
    };
    EXPECT_EQ(proved(akceSTokenem(p, "preruseni")).first, "HTTP/1.1 200 OK");
    EXPECT_TRUE(z.p.rizeni.snimek()->prerusen);
    EXPECT_EQ(proved(akceSTokenem(p, "preruseni")),
              std::pair(std::string("HTTP/1.1 409 Conflict"), std::string("Závod už stojí.")));
    EXPECT_EQ(proved(akceSTokenem(p, "pokracovani")).first, "HTTP/1.1 200 OK");
    EXPECT_FALSE(z.p.rizeni.snimek()->prerusen);

    const auto [stav, zprava] = proved(sTokenem("odebrat_kolo", 2));
    EXPECT_EQ(stav, "HTTP/1.1 409 Conflict");
    EXPECT_NE(zprava.find("Eva"), std::string::npos) << zprava;
    EXPECT_EQ(proved(sTokenem("pridat_kolo", 1)).first, "HTTP/1.1 200 OK");
    EXPECT_EQ(z.p.rizeni.snimek()->zavodnici[0].kola, 2);
    EXPECT_TRUE(z.p.rizeni.snimek()->zavodnici[0].opraven);
    EXPECT_EQ(proved(sTokenem("navrat", 1)).first, "HTTP/1.1 409 Conflict");
    EXPECT_EQ(proved(sTokenem("diskvalifikace", 1)).first, "HTTP/1.1 200 OK");
    ASSERT_TRUE(z.projed(1, 13000));
    EXPECT_TRUE(z.p.rizeni.snimek()->zavodnici[0].diskvalifikovan);
    EXPECT_TRUE(z.p.dialogy.zaznam.isEmpty()) << z.p.dialogy.zaznam.join('\n').toStdString();

    const DenikReditele denik = z.tablet.denik();
    const auto& zapisy = denik.zapisy();
    ASSERT_EQ(zapisy.size(), 7U);
    EXPECT_EQ(zapisy[0].co, "Diskvalifikace: 1. Adam");
    EXPECT_EQ(zapisy[0].kdo, "Tablet 1");
    EXPECT_TRUE(zapisy[0].provedeno);
    EXPECT_EQ(zapisy[3].co, "Kolo odebráno: 2. Eva");
    EXPECT_FALSE(zapisy[3].provedeno);
    EXPECT_EQ(zapisy[3].cas.size(), 8U);

    QFile log(z.p.rizeni.cestaZaznamu());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray radky = log.readAll();
    // Each logged with the device that gave it.
    for (const char* radek :
         {R"("udalost":"preruseni","kdo":"tablet: Tablet 1")",
          R"("udalost":"pokracovani","kdo":"tablet: Tablet 1")",
          R"("udalost":"oprava_kola","kanal":1,"pocet":1,"kdo":"tablet: Tablet 1")",
          R"("udalost":"oprava_kola","kanal":2,"pocet":-1,"kdo":"tablet: Tablet 1")",
          R"("udalost":"akce","id":3101,"kdo":"tablet: Tablet 1")"}) {
        EXPECT_TRUE(radky.contains(radek)) << radek << "\n" << radky.toStdString();
    }
}

// A 5 s penalty from the tablet changes the order of two racers at the finish; a warning is
// kept, a penalty taken back by its number, a refused one answered; the next heat is refused
// without an evening.
TEST_F(TrasaReditele, PenalizaceMeniPoradi) {
    const Prihlaseny p = prihlas();
    const auto proved = [&](const std::string& json) {
        const std::string o = posli(akce(p, json));
        return std::pair(stavovyRadek(o),
                         nlohmann::json::parse(telo(o))["zprava"].get<std::string>());
    };
    const auto penalizace = [&](int kanal, const char* druh, int pocet, const char* duvod) {
        return R"({"akce":"penalizace","kanal":)" + std::to_string(kanal) + R"(,"druh":")" + druh +
               R"(","pocet":)" + std::to_string(pocet) + R"(,"duvod":")" + duvod +
               R"(","token":")" + p.token + R"("})";
    };
    EXPECT_EQ(proved(penalizace(1, "cas", 5, "Zkrácená šikana")).first, "HTTP/1.1 200 OK");
    EXPECT_EQ(proved(penalizace(2, "varovani", 0, "Tlačení")).first, "HTTP/1.1 200 OK");
    EXPECT_EQ(proved(penalizace(2, "cas", 3, "Omyl")).first, "HTTP/1.1 200 OK");
    EXPECT_EQ(
        proved(R"({"akce":"zruseni_penalizace","cislo":3,"token":")" + p.token + R"("})").first,
        "HTTP/1.1 200 OK");
    EXPECT_EQ(proved(penalizace(5, "cas", 5, "Nikdo")).first, "HTTP/1.1 409 Conflict");
    EXPECT_EQ(proved(R"({"akce":"dalsi_rozjizdka","token":")" + p.token + R"("})").first,
              "HTTP/1.1 409 Conflict");
    const std::string stav =
        telo(posli({.metoda = "GET", .cil = "/reditel/stav", .cookie = p.cookie}));
    const nlohmann::json j = nlohmann::json::parse(stav);
    ASSERT_EQ(j["reditel"]["penalizace"].size(), 3U) << stav;
    EXPECT_EQ(j["reditel"]["penalizace"][0]["text"], "Penalizace 5 s");
    EXPECT_EQ(j["reditel"]["penalizace"][2]["zrusena"], true);

    // Adam crosses first every lap and finishes 0.6 s ahead of Eva.
    ASSERT_TRUE(z.projed(2, 9200));
    for (int kolo = 2; kolo <= 5; ++kolo) {
        ASSERT_TRUE(z.projed(1, 5000 + 4000 * kolo));
        ASSERT_TRUE(z.projed(2, 5100 + 4100 * kolo));
    }
    const SnimekPtr cil = z.p.rizeni.snimek();
    EXPECT_EQ(cil->faze, FazeZavodu::skoncil);
    EXPECT_EQ(cil->zavodnici[1].poradi, 1) << cil->vysledky;
    EXPECT_EQ(cil->zavodnici[0].poradi, 2) << cil->vysledky;
    EXPECT_EQ(cil->zavodnici[0].penalizaceMs, 5000);
    EXPECT_EQ(cil->zavodnici[1].varovani, 1);
    EXPECT_TRUE(z.p.dialogy.zaznam.isEmpty()) << z.p.dialogy.zaznam.join('\n').toStdString();
}

// A racer's stop button where the director allows it, with that racer's own token.
TEST_F(TrasaReditele, StopJezdce) {
    const auto stop = [&](int kanal, const std::string& token) {
        return stavovyRadek(posli({.cil = "/jezdec/" + std::to_string(kanal) + "/stop",
                                   .telo = R"({"token":")" + token + R"("})",
                                   .origin = z.puvod()}));
    };
    z.tablet.pouzij(
        {.zapnuto = true, .kod = ZavodSReditelem::KOD, .hodin = 2, .stopJezdcu = false});
    EXPECT_EQ(stop(2, z.tablet.tokenJezdce(2)), "HTTP/1.1 403 Forbidden");
    z.tablet.pouzij({.zapnuto = true, .kod = ZavodSReditelem::KOD, .hodin = 2, .stopJezdcu = true});
    EXPECT_EQ(stop(2, z.tablet.tokenJezdce(1)), "HTTP/1.1 403 Forbidden");
    EXPECT_EQ(stop(2, ""), "HTTP/1.1 403 Forbidden");
    EXPECT_EQ(stavovyRadek(posli({.cil = "/jezdec/2/stop",
                                  .telo = R"({"token":")" + z.tablet.tokenJezdce(2) + R"("})",
                                  .origin = "http://zly.example"})),
              "HTTP/1.1 403 Forbidden");
    QCoreApplication::processEvents();
    EXPECT_FALSE(z.p.rizeni.snimek()->prerusen);
    EXPECT_EQ(stop(2, z.tablet.tokenJezdce(2)), "HTTP/1.1 200 OK");
    EXPECT_TRUE(z.p.rizeni.snimek()->prerusen);
    ASSERT_EQ(z.tablet.denik().zapisy().size(), 1U);
    EXPECT_EQ(z.tablet.denik().zapisy()[0].kdo, "Jezdec 2: Eva");
    EXPECT_EQ(z.tablet.denik().zapisy()[0].co, "Přerušení závodu");
    // The race log keeps it as the racer's call.
    QFile log(z.p.rizeni.cestaZaznamu());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray radky = log.readAll();
    EXPECT_TRUE(radky.contains(R"("udalost":"preruseni","kdo":"jezdec 2"})"))
        << radky.toStdString();
}

// The race's thread busy past the route's time: the device is told 504 and the action still
// reaches the race once the thread is free, in the list too; the late answer goes nowhere.
TEST(TrasaRediteleCas, PozdniOdpoved) {
    LimityServeru limity;
    limity.odpovedTrasy = 50ms;
    ZavodSReditelem z({"Adam", "Eva"}, limity);
    ASSERT_TRUE(z.spusten);
    ASSERT_TRUE(z.odstartuj(2));
    const std::string login =
        Pozadavek{
            .cil = "/reditel/prihlaseni", .telo = R"({"kod":"Reditel2024"})", .origin = z.puvod()}
            .text(z.host());
    const std::string o = z.posli(login);
    ASSERT_EQ(stavovyRadek(o), "HTTP/1.1 200 OK") << o;
    const std::string cookie = hlavicka(o, "Set-Cookie");
    const std::string stav = z.posli(Pozadavek{
        .metoda = "GET", .cil = "/reditel/stav", .cookie = cookie.substr(0, cookie.find(';'))}
                                         .text(z.host()));
    const std::string token = nlohmann::json::parse(telo(stav))["reditel"]["token"];
    const Pozadavek p{.telo = R"({"akce":"preruseni","token":")" + token + R"("})",
                      .cookie = cookie.substr(0, cookie.find(';')),
                      .origin = z.puvod()};
    // The race's thread runs no event while the answer is awaited.
    auto odpoved = std::async(std::launch::async, [&, text = p.text(z.host())] {
        KlientHttp k(z.server->port());
        k.posli(text);
        return k.ctiOdpoved();
    });
    ASSERT_EQ(odpoved.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(stavovyRadek(odpoved.get()), "HTTP/1.1 504 Gateway Timeout");
    EXPECT_FALSE(z.p.rizeni.snimek()->prerusen);
    EXPECT_TRUE(QTest::qWaitFor([&] { return z.p.rizeni.snimek()->prerusen; }, 2000));
    EXPECT_EQ(z.tablet.denik().zapisy().size(), 1U);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplikace(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
