// The live results' server on 127.0.0.1: one table of requests and answers, the access code,
// the limit of clients, the results file, and the event stream with its clients.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "klienthttp.h"
#include "kodovani.h"
#include "serverzive.h"
#include "snimkyzavodu.h"
#include "zapissouboru.h"

using namespace vorlenta;
using namespace vorlenta::test;
using namespace std::chrono_literals;

namespace {

// A server on a free port of 127.0.0.1 with a race of two racers under way.
struct Server {
    explicit Server(const std::string& kod = {}, LimityServeru limity = {})
        : server(std::make_unique<ServerZive>(limity)) {
        server->pridej(std::make_shared<const SnimekZavodu>(
            zavod(FazeZavodu::bezi, {jezdec(1, "Adam", 1, 1), jezdec(2, "Eva", 2, 1)}, 5)));
        std::string chyba;
        spusten = server->spust("127.0.0.1", 0, kod, chyba);
        EXPECT_TRUE(spusten) << chyba;
    }

    // The answer to one request on a connection of its own.
    std::string odpoved(const std::string& pozadavek) const {
        KlientHttp k(server->port());
        EXPECT_TRUE(k.pripojen());
        k.posli(pozadavek);
        return k.ctiOdpoved();
    }

    int port() const { return server->port(); }

    std::unique_ptr<ServerZive> server;
    bool spusten = false;
};

std::string stavovyRadek(const std::string& odpoved) {
    return odpoved.substr(0, odpoved.find("\r\n"));
}

std::string telo(const std::string& odpoved) {
    const auto hlava = odpoved.find("\r\n\r\n");
    return hlava == std::string::npos ? std::string() : odpoved.substr(hlava + 4);
}

// The state of the last whole event received.
nlohmann::json posledniStav(const std::string& prijato) {
    const auto data = prijato.rfind("data: ");
    return nlohmann::json::parse(prijato.substr(data + 6, prijato.find('\n', data) - data - 6));
}

struct Pozadavek {
    const char* nazev;
    std::string text;
    const char* stav;
    std::vector<std::string> obsahuje = {};  // in the head or the body
    std::vector<std::string> neobsahuje = {};
};

void over(const Server& s, const Pozadavek& p) {
    SCOPED_TRACE(p.nazev);
    const std::string odpoved = s.odpoved(p.text);
    EXPECT_EQ(stavovyRadek(odpoved), p.stav);
    for (const std::string& text : p.obsahuje) {
        EXPECT_NE(odpoved.find(text), std::string::npos) << text << "\n" << odpoved;
    }
    for (const std::string& text : p.neobsahuje) {
        EXPECT_EQ(odpoved.find(text), std::string::npos) << text << "\n" << odpoved;
    }
}

const std::string CSP = "Content-Security-Policy: default-src 'none'; script-src 'self'";
const std::string NOSNIFF = "X-Content-Type-Options: nosniff";
const std::string NO_STORE = "Cache-Control: no-store";

}  // namespace

TEST(ServerZive, PozadavkyAOdpovedi) {
    const Server s;
    const std::vector<Pozadavek> tabulka = {
        {"the board",
         get("/"),
         "HTTP/1.1 200 OK",
         {"Content-Type: text/html; charset=utf-8", CSP, NOSNIFF, "<title>Živé výsledky",
          "/zdroje/tabule.js"}},
        {"HEAD: the head only",
         "HEAD / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
         "HTTP/1.1 200 OK",
         {"Content-Type: text/html"},
         {"<html"}},
        {"a racer's view", get("/jezdec/8"), "HTTP/1.1 200 OK", {"/zdroje/jezdec.js"}},
        {"no ninth racer", get("/jezdec/9"), "HTTP/1.1 404 Not Found", {"Taková stránka"}},
        {"the overlay", get("/prekryv"), "HTTP/1.1 200 OK", {"/zdroje/prekryv.js"}},
        {"the championships", get("/serie"), "HTTP/1.1 200 OK", {"/zdroje/serie.js"}},
        {"no championships without their source",
         get("/api/serie"),
         "HTTP/1.1 200 OK",
         {"Content-Type: application/json", NO_STORE, R"({"serialy":[]})"}},
        {"a script",
         get("/zdroje/zive.js"),
         "HTTP/1.1 200 OK",
         {"Content-Type: text/javascript; charset=utf-8", "export function sledujZavod"}},
        {"the state",
         get("/api/stav"),
         "HTTP/1.1 200 OK",
         {"Content-Type: application/json", NO_STORE, NOSNIFF, R"("verze":1)",
          R"("jmeno":"Adam")"}},
        {"the laps",
         get("/api/kola"),
         "HTTP/1.1 200 OK",
         {NO_STORE, R"({"verze":1,"cislo_zavodu":1,"kola":[]})"}},
        {"no results before the finish",
         get("/vysledky.csv"),
         "HTTP/1.1 404 Not Found",
         {"až závod skončí"}},
        {"an unknown path", get("/nic"), "HTTP/1.1 404 Not Found"},
        {"no files of the machine",
         get("/../../etc/passwd"),
         "HTTP/1.1 404 Not Found",
         {},
         {"root:"}},
        {"POST changes nothing",
         "POST /api/stav HTTP/1.1\r\nHost: x\r\nContent-Length: 4\r\n\r\nabcd",
         "HTTP/1.1 405 Method Not Allowed",
         {"Allow: GET, HEAD", "Connection: close", "jen číst"}},
        {"DELETE", "DELETE / HTTP/1.1\r\nHost: x\r\n\r\n", "HTTP/1.1 405 Method Not Allowed"},
        {"a 64 KB header is refused", get("/", "X-Velka: " + std::string(64 * 1024, 'a') + "\r\n"),
         "HTTP/1.1 400 Bad Request"},
        {"many small headers add up",
         get("/",
             [] {
                 std::string h;
                 for (int i = 0; i < 2000; ++i) {
                     h += "X-" + std::to_string(i) + ": abcdefgh\r\n";
                 }
                 return h;
             }()),
         "HTTP/1.1 400 Bad Request"},
        {"a broken request line", "NESMYSL\r\n\r\n", "HTTP/1.1 400 Bad Request"},
    };
    for (const Pozadavek& p : tabulka) {
        over(s, p);
    }

    // With an access code: none or a wrong one is refused; the right one in the address opens
    // the page and leaves a cookie, which opens the rest.
    const Server sKodem("Ab12");
    const std::vector<Pozadavek> sKodemTabulka = {
        {"no code", get("/"), "HTTP/1.1 403 Forbidden", {"přístupový kód"}, {"<html"}},
        {"no code for the API", get("/api/stav"), "HTTP/1.1 403 Forbidden", {}, {"verze"}},
        {"a wrong code", get("/?kod=Ab13"), "HTTP/1.1 403 Forbidden"},
        {"a wrong cookie", get("/api/stav", "Cookie: vorlenta_kod=ab12\r\n"),
         "HTTP/1.1 403 Forbidden"},
        {"a longer code", get("/?kod=Ab123"), "HTTP/1.1 403 Forbidden"},
        {"the code of the QR address",
         get("/?kod=Ab12"),
         "HTTP/1.1 200 OK",
         {"Set-Cookie: vorlenta_kod=Ab12; Path=/;", "HttpOnly", "SameSite=Strict", "<html"}},
        {"the cookie",
         get("/api/stav", "Cookie: a=b; vorlenta_kod=Ab12\r\n"),
         "HTTP/1.1 200 OK",
         {"verze"}},
    };
    for (const Pozadavek& p : sKodemTabulka) {
        over(sKodem, p);
    }
}

// The championships' standings as their source has them at each request.
TEST(ServerZive, SerialyZeZdroje) {
    ServerZive server;
    std::mutex zamek;  // the server's threads ask while the test changes it
    auto text = std::make_shared<const std::string>(R"({"serialy":[{"nazev":"Pohár"}]})");
    server.nastavSerie([&] {
        const std::lock_guard z(zamek);
        return text;
    });
    std::string chyba;
    ASSERT_TRUE(server.spust("127.0.0.1", 0, "", chyba)) << chyba;
    const auto zeptej = [&] {
        KlientHttp k(server.port());
        k.posli(get("/api/serie"));
        return telo(k.ctiOdpoved());
    };
    EXPECT_EQ(zeptej(), R"({"serialy":[{"nazev":"Pohár"}]})");
    {
        const std::lock_guard z(zamek);
        text = std::make_shared<const std::string>(R"({"serialy":[]})");
    }
    EXPECT_EQ(zeptej(), R"({"serialy":[]})");
}

// Several requests on one connection; a refused request closes it.
TEST(ServerZive, JednoSpojeni) {
    const Server s;
    KlientHttp k(s.port());
    k.posli(get("/api/stav") + get("/api/kola"));
    EXPECT_TRUE(k.cekejNa(R"("cislo_zavodu":1,"kola")"));
    k.zahod();
    k.posli("PUT / HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc" + get("/"));
    k.ctiDoKonce();
    EXPECT_EQ(stavovyRadek(k.prijato()), "HTTP/1.1 405 Method Not Allowed");
    EXPECT_EQ(k.prijato().find("HTTP/1.1 200"), std::string::npos);
    EXPECT_TRUE(k.zavreno());
}

// A client that says nothing is closed after the idle time; one that sends its request too
// slowly after the request's time.
TEST(ServerZive, NecinnyKlient) {
    LimityServeru limity;
    limity.necinnost = 200ms;
    limity.casPozadavku = 300ms;
    const Server s({}, limity);
    KlientHttp mlci(s.port());
    KlientHttp pomalu(s.port());
    pomalu.posli("GET / HTTP/1.1\r\n");
    mlci.ctiDoKonce(3s);
    pomalu.ctiDoKonce(3s);
    EXPECT_TRUE(mlci.zavreno());
    EXPECT_TRUE(mlci.prijato().empty());
    EXPECT_TRUE(pomalu.zavreno());
}

TEST(ServerZive, PrilisMnohoKlientu) {
    LimityServeru limity;
    limity.klientu = 2;
    const Server s({}, limity);
    KlientHttp prvni(s.port());
    KlientHttp druhy(s.port());
    for (KlientHttp* k : {&prvni, &druhy}) {
        k->posli(get("/api/udalosti"));
        ASSERT_TRUE(k->cekejNa("\n\n"));
    }
    const std::string odpoved = s.odpoved(get("/api/stav"));
    EXPECT_EQ(stavovyRadek(odpoved), "HTTP/1.1 503 Service Unavailable");
    EXPECT_NE(odpoved.find("příliš mnoho diváků"), std::string::npos);
}

// The same bytes as the results file the program writes at the finish.
TEST(ServerZive, VysledkyPoDojeti) {
    Server s;
    SnimekZavodu konec = zavod(FazeZavodu::skoncil, {jezdec(1, "Šárka Žlutá", 1, 3)}, 9);
    konec.vysledky =
        "\"Jméno závodníka:\",\"Celkové pořadí:\"\r\n\"Šárka Žlutá\",\"1\",\"0:05:120 [m:s:ms]\"";
    s.server->pridej(std::make_shared<const SnimekZavodu>(konec));
    KlientHttp k(s.port());
    k.posli(get("/api/udalosti"));
    ASSERT_TRUE(k.cekejNa(R"("stav":"skoncil")"));

    QTemporaryDir slozka;
    const std::string cesta = slozka.filePath(QStringLiteral("vysledky.csv")).toStdString();
    ASSERT_TRUE(zapisTextovySoubor(cesta, konec.vysledky).zapsano());
    std::ifstream soubor(cesta, std::ios::binary);
    const std::string bajty{std::istreambuf_iterator<char>(soubor), {}};

    const std::string odpoved = s.odpoved(get("/vysledky.csv"));
    EXPECT_EQ(stavovyRadek(odpoved), "HTTP/1.1 200 OK");
    EXPECT_NE(odpoved.find("Content-Type: text/csv; charset=windows-1250"), std::string::npos);
    EXPECT_NE(odpoved.find("filename=\"vysledky-1.csv\""), std::string::npos);
    EXPECT_EQ(telo(odpoved), bajty);
    EXPECT_EQ(cp1250NaUtf8(telo(odpoved)), konec.vysledky);
}

// Connect: the state at once with the snapshot's number as its id; a lap: an event; nothing:
// a sign of life; reconnect with Last-Event-ID: the state as it is now.
TEST(ServerZive, UdalostiPoPripojeni) {
    LimityServeru limity;
    limity.srdce = 100ms;
    Server s({}, limity);
    KlientHttp k(s.port());
    k.posli(get("/api/udalosti"));
    ASSERT_TRUE(k.cekejNa(R"("cislo":5)"));
    EXPECT_NE(k.prijato().find("Content-Type: text/event-stream"), std::string::npos);
    EXPECT_NE(k.prijato().find(NO_STORE), std::string::npos);
    EXPECT_NE(k.prijato().find("retry: 2000\nid: 5\ndata: {"), std::string::npos);
    EXPECT_TRUE(k.cekejNa(": srdce\n\n"));

    SnimekZavodu sKolem =
        zavod(FazeZavodu::bezi, {jezdec(1, "Adam", 1, 2), jezdec(2, "Eva", 2, 1)}, 6);
    sKolem.deni = {kolo(1, 2, 4321, 1)};
    s.server->pridej(std::make_shared<const SnimekZavodu>(sKolem));
    ASSERT_TRUE(k.cekejNa("id: 6\ndata: "));
    ASSERT_TRUE(k.cekejNa("\n\n", k.prijato().find("id: 6")));
    EXPECT_EQ(posledniStav(k.prijato())["zavodnici"][0]["kola"], 2);
    EXPECT_NE(s.odpoved(get("/api/kola")).find(R"("cas_ms":4321)"), std::string::npos);

    // A poll that changes nothing but the snapshot's number is no event.
    const std::size_t videno = k.prijato().size();
    SnimekZavodu bezZmeny = sKolem;
    bezZmeny.cislo = 7;
    bezZmeny.deni.clear();
    s.server->pridej(std::make_shared<const SnimekZavodu>(bezZmeny));
    EXPECT_TRUE(k.cekejNa(": srdce", videno));
    EXPECT_EQ(k.prijato().find("id: 7", videno), std::string::npos);

    KlientHttp znovu(s.port());
    znovu.posli(get("/api/udalosti", "Last-Event-ID: 5\r\n"));
    ASSERT_TRUE(znovu.cekejNa("id: 7\ndata: "));
    ASSERT_TRUE(znovu.cekejNa("\n\n", znovu.prijato().find("id: 7")));
    EXPECT_EQ(posledniStav(znovu.prijato())["zavodnici"][0]["kola"], 2);
}

// A client that never reads is dropped once its unsent data fills the buffers and stays there
// beyond the write limit, while the race feeds every snapshot at once and a reading client
// follows them all.
TEST(ServerZive, NectouciKlientJeOdpojen) {
    LimityServeru limity;
    limity.odchoziData = 4096;
    limity.zapis = 200ms;
    limity.rozestup = 0ms;
    Server s({}, limity);
    KlientHttp necte(s.port(), 4096);
    necte.posli(get("/api/udalosti"));
    KlientHttp cte(s.port());
    cte.posli(get("/api/udalosti"));
    ASSERT_TRUE(cte.cekejNa("id: 5"));
    ASSERT_EQ(s.server->klienti(), 2);

    const std::string dlouheJmeno(200, 'x');
    std::uint64_t cislo = 5;
    const auto konec = std::chrono::steady_clock::now() + 10s;
    while (s.server->klienti() > 1 && std::chrono::steady_clock::now() < konec) {
        for (int i = 0; i < 20; ++i) {
            SnimekZavodu z = zavod(FazeZavodu::bezi, {jezdec(1, dlouheJmeno, 1, 1)}, ++cislo);
            z.casZavodu = static_cast<std::int64_t>(cislo);
            s.server->pridej(std::make_shared<const SnimekZavodu>(z));
        }
        cte.cekejNa("id: " + std::to_string(cislo) + "\n", 0, 1s);
    }
    EXPECT_EQ(s.server->klienti(), 1);
    // The reading client is still served, up to the newest state.
    SnimekZavodu posledni = zavod(FazeZavodu::skoncil, {jezdec(1, "Adam", 1, 1)}, ++cislo);
    s.server->pridej(std::make_shared<const SnimekZavodu>(posledni));
    EXPECT_TRUE(cte.cekejNa("id: " + std::to_string(cislo) + "\n"));
    necte.ctiDoKonce(2s);
    EXPECT_TRUE(necte.zavreno());
}

TEST(ServerZive, ObsazenyPort) {
    const Server prvni;
    ServerZive druhy;
    std::string chyba;
    EXPECT_FALSE(druhy.spust("127.0.0.1", prvni.port(), {}, chyba));
    EXPECT_NE(chyba.find("už používá jiný program"), std::string::npos) << chyba;
    EXPECT_FALSE(druhy.spust("1.2.3.x", 8080, {}, chyba));
    EXPECT_NE(chyba.find("není platná adresa"), std::string::npos) << chyba;
    // The first one serves on.
    EXPECT_EQ(stavovyRadek(prvni.odpoved(get("/api/stav"))), "HTTP/1.1 200 OK");
}

int main(int argc, char** argv) {
    // The pages are the program's resources, read through Qt.
    QCoreApplication aplikace(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
