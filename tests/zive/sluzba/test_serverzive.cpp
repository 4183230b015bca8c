// The live results' server on 127.0.0.1: one table of requests and answers, the access code
// with its sessions and wrong codes, the pages' tags and compression, the limits of clients,
// streams and addresses (every refused client answered), the results file, and the event
// stream with its clients.
#include <gtest/gtest.h>
#include <zlib.h>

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

// Waits until `podminka` holds, at most `cekani`; whether it held.
template <typename Podminka>
bool dockej(Podminka podminka, std::chrono::milliseconds cekani = 5s) {
    const auto konec = std::chrono::steady_clock::now() + cekani;
    while (!podminka()) {
        if (std::chrono::steady_clock::now() > konec) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// A server on a free port of 127.0.0.1 with a race of two racers under way.
struct Server {
    explicit Server(const std::string& kod = {}, LimityServeru limity = {})
        : server(std::make_unique<ServerZive>(limity)) {
        server->pridej(std::make_shared<const SnimekZavodu>(
            zavod(FazeZavodu::bezi, {jezdec(1, "Adam", 1, 1), jezdec(2, "Eva", 2, 1)}, 5)));
        std::string chyba;
        spusten = server->spust("127.0.0.1", 0, kod, chyba);
        EXPECT_TRUE(spusten) << chyba;
        // The publisher takes the snapshot on a thread of its own: every test starts once it
        // is served, and with no connection left over from asking.
        const std::string stav = "/api/stav" + (kod.empty() ? std::string() : "?kod=" + kod);
        EXPECT_TRUE(
            dockej([&] { return odpoved(get(stav)).find(R"("cislo":5)") != std::string::npos; }));
        EXPECT_TRUE(dockej([&] { return server->klienti() == 0; }));
    }

    // The answer to one request on a connection of its own (from the address `zdroj`).
    std::string odpoved(const std::string& pozadavek, const char* zdroj = nullptr) const {
        KlientHttp k(server->port(), 0, zdroj);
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

// The value of a header of the answer; empty without it.
std::string hlavicka(const std::string& odpoved, const std::string& nazev) {
    const auto zacatek = odpoved.find("\r\n" + nazev + ": ");
    if (zacatek == std::string::npos || zacatek > odpoved.find("\r\n\r\n")) {
        return {};
    }
    const auto hodnota = zacatek + nazev.size() + 4;
    return odpoved.substr(hodnota, odpoved.find("\r\n", hodnota) - hodnota);
}

std::string rozbalGzip(const std::string& data) {
    z_stream z{};
    inflateInit2(&z, 15 + 16);
    std::string vysledek(1 << 20, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(vysledek.data());
    z.avail_out = static_cast<uInt>(vysledek.size());
    const int stav = inflate(&z, Z_FINISH);
    vysledek.resize(z.total_out);
    inflateEnd(&z);
    return stav == Z_STREAM_END ? vysledek : std::string("(poškozený gzip)");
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
const std::string RAMY = "form-action 'none'; frame-ancestors 'none'\r\n";
const std::string KOD = "Klub2024";
const std::string NOSNIFF = "X-Content-Type-Options: nosniff";
const std::string NO_STORE = "Cache-Control: no-store";

}  // namespace

TEST(ServerZive, PozadavkyAOdpovedi) {
    const Server s;
    const std::vector<Pozadavek> tabulka = {
        {"the board",
         get("/"),
         "HTTP/1.1 200 OK",
         {"Content-Type: text/html; charset=utf-8", CSP, RAMY, NOSNIFF, "<title>Živé výsledky",
          "/zdroje/tabule.js", "ETag: \"", "Cache-Control: no-cache"},
         {"Content-Encoding"}},
        {"HEAD: the head only, with the length of the body",
         "HEAD / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
         "HTTP/1.1 200 OK",
         {"Content-Type: text/html", "Content-Length: "},
         {"<html", "Content-Length: 0\r\n"}},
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
        {"a script compressed for a browser that takes gzip",
         get("/zdroje/zive.js", "Accept-Encoding: gzip, deflate, br\r\n"),
         "HTTP/1.1 200 OK",
         {"Content-Encoding: gzip", "Vary: Accept-Encoding", "-gz\"\r\n", "\x1f\x8b"},
         {"export function"}},
        {"no gzip with q=0",
         get("/zdroje/zive.js", "Accept-Encoding: gzip;q=0\r\n"),
         "HTTP/1.1 200 OK",
         {"export function sledujZavod"},
         {"Content-Encoding"}},
        {"the state",
         get("/api/stav"),
         "HTTP/1.1 200 OK",
         {"Content-Type: application/json", NO_STORE, NOSNIFF, RAMY, R"("verze":1)",
          R"("jmeno":"Adam")"}},
        {"no ranges on the API: the whole state",
         get("/api/stav", "Range: bytes=0-5\r\n"),
         "HTTP/1.1 200 OK",
         {"Accept-Ranges: none", R"("jmeno":"Adam")"},
         {"Content-Range"}},
        {"the laps",
         get("/api/kola"),
         "HTTP/1.1 200 OK",
         {NO_STORE, R"({"verze":1,"cislo_zavodu":1,"pocet":0,"kola":[]})"}},
        {"the laps after the N-th", get("/api/kola?od=3"), "HTTP/1.1 200 OK", {R"("kola":[])"}},
        {"a count that is no number",
         get("/api/kola?od=-1"),
         "HTTP/1.1 400 Bad Request",
         {"Parametr od"}},
        {"HEAD of the event stream: no stream",
         "HEAD /api/udalosti HTTP/1.1\r\nHost: x\r\n\r\n",
         "HTTP/1.1 200 OK",
         {"Content-Type: text/event-stream", "Connection: close"},
         {"retry:", "Content-Length"}},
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
         {"Allow: GET, HEAD", "Connection: close", "jen číst", CSP}},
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
        {"a URL over the limit",
         get("/?x=" + std::string(3000, 'a')),
         "HTTP/1.1 414 URI Too Long",
         {"Adresa je příliš dlouhá", "Connection: close"}},
        {"a URL longer than a whole request", get("/" + std::string(40000, 'a')),
         "HTTP/1.1 414 URI Too Long"},
        {"no Host", "GET / HTTP/1.1\r\n\r\n", "HTTP/1.1 400 Bad Request", {"poškozený"}},
        {"two Hosts", get("/", "Host: y\r\n"), "HTTP/1.1 400 Bad Request"},
        {"HTTP/1.0 needs no Host", "GET /api/stav HTTP/1.0\r\n\r\n", "HTTP/1.0 200 OK"},
        {"a header line without a colon", get("/", "Rozbita hlavicka\r\n"),
         "HTTP/1.1 400 Bad Request"},
        {"a blank before the colon", get("/", "X-A : b\r\n"), "HTTP/1.1 400 Bad Request"},
        {"a header line that begins with a blank", "GET / HTTP/1.1\r\n X-A: b\r\nHost: x\r\n\r\n",
         "HTTP/1.1 400 Bad Request"},
        {"a control byte in a header", get("/", std::string("X-A: b\0c\r\n", 10)),
         "HTTP/1.1 400 Bad Request"},
        {"a broken request line", "NESMYSL\r\n\r\n", "HTTP/1.1 400 Bad Request"},
        {"a body too long for GET", get("/", "Content-Length: 100000\r\n"),
         "HTTP/1.1 400 Bad Request"},
    };
    for (const Pozadavek& p : tabulka) {
        over(s, p);
    }
}

// A page's files carry an entity tag: a browser that has the file asks with it and gets 304
// without the file; the compressed form has a tag of its own. The gzip is the same file.
TEST(ServerZive, ZnackyAKompreseSouboru) {
    const Server s;
    const std::string prosty = s.odpoved(get("/zdroje/zive.css"));
    const std::string komprimovany =
        s.odpoved(get("/zdroje/zive.css", "Accept-Encoding: gzip\r\n"));
    const std::string etag = hlavicka(prosty, "ETag");
    const std::string etagGzip = hlavicka(komprimovany, "ETag");
    ASSERT_FALSE(etag.empty());
    ASSERT_FALSE(etagGzip.empty());
    EXPECT_NE(etag, etagGzip);
    EXPECT_EQ(rozbalGzip(telo(komprimovany)), telo(prosty));
    EXPECT_LT(telo(komprimovany).size(), telo(prosty).size() / 2);

    const std::vector<Pozadavek> tabulka = {
        {"the tag it has",
         get("/zdroje/zive.css", "If-None-Match: " + etag + "\r\n"),
         "HTTP/1.1 304 Not Modified",
         {"ETag: " + etag, CSP},
         {"Content-Length", "--pozadi"}},
        {"the compressed form's tag",
         get("/zdroje/zive.css",
             "Accept-Encoding: gzip\r\nIf-None-Match: W/\"x\", " + etagGzip + "\r\n"),
         "HTTP/1.1 304 Not Modified"},
        {"the compressed tag, no gzip now: the file",
         get("/zdroje/zive.css", "If-None-Match: " + etagGzip + "\r\n"),
         "HTTP/1.1 200 OK",
         {"--pozadi"}},
        {"another tag", get("/zdroje/zive.css", "If-None-Match: \"jiny\"\r\n"), "HTTP/1.1 200 OK"},
    };
    for (const Pozadavek& p : tabulka) {
        over(s, p);
    }
}

// With an access code: none or a wrong one is refused; the right one in the address opens the
// page and gives the phone a session of its own in the cookie, never the code, and the session
// opens the rest. The API with the code in its address needs no session.
TEST(ServerZive, PristupovyKodARelace) {
    const Server s(KOD);
    const std::string otevreni = s.odpoved(get("/?kod=" + KOD));
    EXPECT_EQ(stavovyRadek(otevreni), "HTTP/1.1 200 OK");
    const std::string cookie = hlavicka(otevreni, "Set-Cookie");
    ASSERT_EQ(cookie.find("vorlenta_relace="), 0U) << otevreni;
    EXPECT_EQ(cookie.find(KOD), std::string::npos);
    const std::string relace = cookie.substr(16, 32);
    EXPECT_EQ(relace.find_first_not_of("0123456789abcdef"), std::string::npos) << relace;
    EXPECT_NE(cookie.find("; Path=/; Max-Age=604800; HttpOnly; SameSite=Strict"), std::string::npos)
        << cookie;

    const std::vector<Pozadavek> tabulka = {
        {"no code", get("/"), "HTTP/1.1 403 Forbidden", {"přístupový kód", NO_STORE}, {"<html"}},
        {"no code for the API", get("/api/stav"), "HTTP/1.1 403 Forbidden", {}, {"verze"}},
        {"no code for the stream", get("/api/udalosti"), "HTTP/1.1 403 Forbidden", {}, {"retry:"}},
        {"a wrong code", get("/?kod=Klub2025"), "HTTP/1.1 403 Forbidden"},
        {"a longer code", get("/?kod=Klub20245"), "HTTP/1.1 403 Forbidden"},
        {"the code itself as a cookie is no session",
         get("/api/stav", "Cookie: vorlenta_relace=" + KOD + "\r\n"), "HTTP/1.1 403 Forbidden"},
        {"the session",
         get("/api/stav", "Cookie: a=b; vorlenta_relace=" + relace + "\r\n"),
         "HTTP/1.1 200 OK",
         {"verze"},
         {"Set-Cookie"}},
        {"the session on a page: no new one",
         get("/jezdec/1", "Cookie: vorlenta_relace=" + relace + "\r\n"),
         "HTTP/1.1 200 OK",
         {},
         {"Set-Cookie"}},
        {"the API with the code: no session",
         get("/api/stav?kod=" + KOD),
         "HTTP/1.1 200 OK",
         {"verze"},
         {"Set-Cookie"}},
    };
    for (const Pozadavek& p : tabulka) {
        over(s, p);
    }
}

// Wrong codes from one address: five are only refused, then each try waits longer, and within
// the wait not even the right code is checked (429 with Retry-After). Another address (another
// phone) gets in meanwhile.
TEST(ServerZive, ChybneKodyZdrzuji) {
    const Server s(KOD);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(stavovyRadek(s.odpoved(get("/?kod=Hadam" + std::to_string(1000 + i)))),
                  "HTTP/1.1 403 Forbidden");
    }
    const std::string cekej = s.odpoved(get("/?kod=" + KOD));
    EXPECT_EQ(stavovyRadek(cekej), "HTTP/1.1 429 Too Many Requests");
    EXPECT_EQ(hlavicka(cekej, "Retry-After"), "1");
    EXPECT_NE(cekej.find("Příliš mnoho chybných"), std::string::npos);
    EXPECT_EQ(stavovyRadek(s.odpoved(get("/?kod=" + KOD), "127.0.0.2")), "HTTP/1.1 200 OK");
    std::this_thread::sleep_for(1100ms);
    EXPECT_EQ(stavovyRadek(s.odpoved(get("/?kod=" + KOD))), "HTTP/1.1 200 OK");
}

// Several requests on one connection; a refused request closes it.
TEST(ServerZive, JednoSpojeni) {
    const Server s;
    KlientHttp k(s.port());
    k.posli(get("/api/stav") + get("/api/kola"));
    EXPECT_TRUE(k.cekejNa(R"("cislo_zavodu":1,"pocet":0,"kola")"));
    k.zahod();
    k.posli("PUT / HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\n\r\nabc" + get("/"));
    k.ctiDoKonce();
    EXPECT_EQ(stavovyRadek(k.prijato()), "HTTP/1.1 405 Method Not Allowed");
    EXPECT_EQ(k.prijato().find("HTTP/1.1 200"), std::string::npos);
    EXPECT_TRUE(k.zavreno());
}

// A client that says nothing is closed after the idle time; one that sends its request too
// slowly is told 408 after the request's time.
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
    EXPECT_EQ(stavovyRadek(pomalu.prijato()), "HTTP/1.1 408 Request Timeout");
}

// Full is full for what is over a limit only, and a refused client always gets a response:
// the server full (503 with Retry-After), the streams full (the API still answers), one
// address full (another still gets in).
TEST(ServerZive, PrilisMnohoKlientu) {
    LimityServeru limity;
    limity.klientu = 4;
    limity.proudu = 2;
    limity.naAdresu = 3;
    const Server s({}, limity);
    KlientHttp prvni(s.port());
    KlientHttp druhy(s.port());
    for (KlientHttp* k : {&prvni, &druhy}) {
        k->posli(get("/api/udalosti"));
        ASSERT_TRUE(k->cekejNa("\n\n"));
    }
    const std::string treti = s.odpoved(get("/api/udalosti"));
    EXPECT_EQ(stavovyRadek(treti), "HTTP/1.1 503 Service Unavailable");
    EXPECT_EQ(hlavicka(treti, "Retry-After"), "5");
    EXPECT_NE(treti.find("příliš mnoho diváků"), std::string::npos);
    // A client may read its answer before the server's thread has seen the connection end.
    const auto zbyva = [&](int klientu) {
        return dockej([&] { return s.server->klienti() == klientu; });
    };
    ASSERT_TRUE(zbyva(2));
    EXPECT_EQ(stavovyRadek(s.odpoved(get("/api/stav"))), "HTTP/1.1 200 OK");
    ASSERT_TRUE(zbyva(2));

    // The address 127.0.0.1 has three connections: a fourth is refused, another address not.
    KlientHttp drzi(s.port());
    drzi.posli(get("/api/stav"));
    ASSERT_TRUE(drzi.cekejNa("\"verze\""));
    EXPECT_EQ(stavovyRadek(s.odpoved(get("/api/stav"))), "HTTP/1.1 503 Service Unavailable");
    EXPECT_EQ(stavovyRadek(s.odpoved(get("/api/stav"), "127.0.0.2")), "HTTP/1.1 200 OK");
    ASSERT_TRUE(zbyva(3));

    // Four connections: the server is full for every address.
    KlientHttp ctvrty(s.port(), 0, "127.0.0.3");
    ctvrty.posli(get("/api/stav"));
    ASSERT_TRUE(ctvrty.cekejNa("\"verze\""));
    const std::string plno = s.odpoved(get("/api/stav"), "127.0.0.4");
    EXPECT_EQ(stavovyRadek(plno), "HTTP/1.1 503 Service Unavailable");
    EXPECT_EQ(hlavicka(plno, "Retry-After"), "5");
}

// A client that closes frees its place at once, not at the next write to it.
TEST(ServerZive, ZavrenyKlientUvolniMistoHned) {
    LimityServeru limity;
    limity.proudu = 1;
    const Server s({}, limity);
    auto prvni = std::make_unique<KlientHttp>(s.port());
    prvni->posli(get("/api/udalosti"));
    ASSERT_TRUE(prvni->cekejNa("\n\n"));
    EXPECT_EQ(stavovyRadek(s.odpoved(get("/api/udalosti"))), "HTTP/1.1 503 Service Unavailable");
    prvni->zavri();
    ASSERT_TRUE(dockej([&] { return s.server->proudu() == 0; }, 1s));
    KlientHttp druhy(s.port());
    druhy.posli(get("/api/udalosti"));
    EXPECT_TRUE(druhy.cekejNa("retry: 2000\nid: 5\n"));
}

// A flood of streams well over every limit: each client gets the stream or 503, none an empty
// reply, and the places of all of them are free again once they go.
TEST(ServerZive, KazdyOdmitnutyDostaneOdpoved) {
    LimityServeru limity;
    limity.klientu = 12;
    limity.proudu = 8;
    limity.naAdresu = 100;
    limity.proudyNaAdresu = 100;
    limity.odmitanych = 4;
    const Server s({}, limity);
    std::vector<std::unique_ptr<KlientHttp>> klienti;
    for (int i = 0; i < 60; ++i) {
        klienti.push_back(std::make_unique<KlientHttp>(s.port()));
        klienti.back()->posli(get("/api/udalosti"));
    }
    // A refused client reads its answer and closes, as a browser does.
    int proudu = 0;
    int odmitnuto = 0;
    for (const auto& k : klienti) {
        const std::string& prijato = k->cti(
            [](const std::string& p) {
                const auto hlava = p.find("\r\n\r\n");
                const auto delka = p.find("Content-Length: ");
                if (hlava == std::string::npos) {
                    return false;
                }
                if (delka == std::string::npos || delka > hlava) {
                    return p.find("\n\n", hlava) != std::string::npos;
                }
                return p.size() >= hlava + 4 + std::stoul(p.substr(delka + 16));
            },
            10s);
        const std::string radek = stavovyRadek(prijato);
        if (radek == "HTTP/1.1 200 OK") {
            ++proudu;
        } else {
            EXPECT_EQ(radek, "HTTP/1.1 503 Service Unavailable") << prijato;
            EXPECT_EQ(hlavicka(prijato, "Retry-After"), "5");
            ++odmitnuto;
            k->zavri();
        }
    }
    EXPECT_EQ(proudu, 8);
    EXPECT_EQ(odmitnuto, 52);
    klienti.clear();
    EXPECT_TRUE(dockej([&] { return s.server->klienti() == 0; }));
}

// One address floods the server with connections that never send a request: it is refused,
// answered while it has few refusals under way and closed beyond that, and another address is
// answered at once all the while, not after the flood's refusals.
TEST(ServerZive, ZaplavaZJedneAdresy) {
    LimityServeru limity;
    limity.naAdresu = 4;
    limity.odmitanych = 8;
    limity.odmitanychNaAdresu = 2;
    const Server s({}, limity);
    std::vector<std::unique_ptr<KlientHttp>> zaplava;
    for (int i = 0; i < 200; ++i) {
        zaplava.push_back(std::make_unique<KlientHttp>(s.port()));
    }
    KlientHttp jiny(s.port(), 0, "127.0.0.2");
    const auto zacatek = std::chrono::steady_clock::now();
    jiny.posli(get("/api/stav"));
    EXPECT_EQ(stavovyRadek(jiny.ctiOdpoved()), "HTTP/1.1 200 OK");
    EXPECT_LT(std::chrono::steady_clock::now() - zacatek, 2s);
    // The first four are the address's connections, which wait for a request; of the rest,
    // those refused while few refusals were under way were told 503, the others only closed.
    int odpovedi = 0;
    for (std::size_t i = 4; i < zaplava.size(); ++i) {
        zaplava[i]->ctiDoKonce(3s);
        EXPECT_TRUE(zaplava[i]->zavreno()) << i;
        odpovedi += stavovyRadek(zaplava[i]->prijato()) == "HTTP/1.1 503 Service Unavailable";
    }
    EXPECT_GE(odpovedi, 2);
    zaplava.clear();
    jiny.zavri();
    EXPECT_TRUE(dockej([&] { return s.server->klienti() == 0; }));
}

// Streams open, a request half sent and a heartbeat far away: the server stops within a second
// and every client sees its connection closed.
TEST(ServerZive, ZastaveniDoSekundy) {
    Server s;
    std::vector<std::unique_ptr<KlientHttp>> klienti;
    for (int i = 0; i < 20; ++i) {
        const std::string adresa = "127.0.0." + std::to_string(10 + i);
        klienti.push_back(std::make_unique<KlientHttp>(s.port(), 0, adresa.c_str()));
        klienti.back()->posli(i == 0 ? "GET / HTTP/1.1\r\n" : get("/api/udalosti"));
    }
    for (std::size_t i = 1; i < klienti.size(); ++i) {
        ASSERT_TRUE(klienti[i]->cekejNa("\n\n"));
    }
    const auto zacatek = std::chrono::steady_clock::now();
    s.server->zastav();
    const auto trvani = std::chrono::steady_clock::now() - zacatek;
    EXPECT_LT(trvani, 1s) << std::chrono::duration<double>(trvani).count() << " s";
    for (const auto& k : klienti) {
        k->ctiDoKonce(2s);
        EXPECT_TRUE(k->zavreno());
    }
    EXPECT_FALSE(KlientHttp(s.port()).pripojen());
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

// The roster's photo of a channel's racer: the file's bytes; 404 for a racer without one, a
// channel outside 1..8 and anything that looks like a path.
TEST(ServerZive, FotkaZavodnika) {
    Server s;
    QTemporaryDir slozka;
    const std::string cesta = slozka.filePath(QStringLiteral("fotka.png")).toStdString();
    const std::string bajty("\x89PNG\r\n\x1a\n\0obrazek", 16);
    std::ofstream(cesta, std::ios::binary) << bajty;
    SnimekZavodu z = zavod(FazeZavodu::bezi, {jezdec(1, "Adam", 1, 1), jezdec(2, "Eva", 2, 1)}, 6);
    z.zavodnici[1].identita.fotka = cesta;
    s.server->pridej(std::make_shared<const SnimekZavodu>(z));
    KlientHttp k(s.port());
    k.posli(get("/api/udalosti"));
    ASSERT_TRUE(k.cekejNa(R"("fotka":"/fotka/2")"));

    const std::string odpoved = s.odpoved(get("/fotka/2"));
    EXPECT_EQ(stavovyRadek(odpoved), "HTTP/1.1 200 OK");
    EXPECT_NE(odpoved.find("Content-Type: image/png"), std::string::npos);
    EXPECT_EQ(telo(odpoved), bajty);
    for (const char* cil : {"/fotka/1", "/fotka/9", "/fotka/0", "/fotka/22", "/fotka/..%2f"}) {
        EXPECT_EQ(stavovyRadek(s.odpoved(get(cil))), "HTTP/1.1 404 Not Found") << cil;
    }
}

// The championships' standings as their source has them at each request.
TEST(ServerZive, SerialyZeZdroje) {
    ServerZive server;
    std::mutex zamek;  // the server's thread asks while the test changes it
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
    EXPECT_NE(k.prijato().find("retry: 2000\nid: 5\ndata: {"), std::string::npos) << k.prijato();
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

    // The publisher has the unchanged snapshot on a thread of its own: a client that connects
    // now gets it as the state.
    ASSERT_TRUE(dockej(
        [&] { return s.odpoved(get("/api/stav")).find(R"("cislo":7)") != std::string::npos; }));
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
    // A code too short to hold, or one that could break a header, is not served at all.
    for (const char* kod : {"Klub7", "Klub2024\r\nX: y"}) {
        EXPECT_FALSE(druhy.spust("127.0.0.1", 0, kod, chyba));
        EXPECT_NE(chyba.find("Přístupový kód musí mít 8 až 32"), std::string::npos) << chyba;
    }
    // The first one serves on.
    EXPECT_EQ(stavovyRadek(prvni.odpoved(get("/api/stav"))), "HTTP/1.1 200 OK");
}

int main(int argc, char** argv) {
    // The pages are the program's resources, read through Qt.
    QCoreApplication aplikace(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
