#include "serverzive.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <chrono>
#include <fstream>
#include <optional>

#include "frontaspojeni.h"
#include "pristup.h"
#include "spojeni.h"

namespace vorlenta {
namespace {

using httplib::Request;
using httplib::Response;

// What is done with a request, decided once its head is read.
enum class Verdikt {
    obslouzit,
    plno,     // the server has as many clients as it takes: 503
    metoda,   // not GET or HEAD: 405
    kod,      // the access code is missing or wrong: 403
    novyKod,  // the right access code in the address: served, and the cookie set
};

// The connection that this thread serves, for the handlers, which the library hands only the
// request: a refused request closes it, and a client over the limit is only told so.
thread_local Spojeni* spojeniVlakna = nullptr;
thread_local bool odmitnoutVlakno = false;
thread_local Verdikt verdiktVlakna = Verdikt::obslouzit;

constexpr const char* TEXT = "text/plain; charset=utf-8";

// Every page, script and picture comes from the program itself, and the pages may talk to this
// server only: nothing from elsewhere, no inline script.
const httplib::Headers HLAVICKY = {
    {"Content-Security-Policy",
     "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
     "connect-src 'self'; manifest-src 'self'; base-uri 'none'; form-action 'none'"},
    {"X-Content-Type-Options", "nosniff"},
    {"Referrer-Policy", "no-referrer"},
};

// Connections that are only told that the server is full.
LimityServeru limityOdmitnuti(LimityServeru limity) {
    limity.casPozadavku = std::chrono::milliseconds(1000);
    limity.necinnost = std::chrono::milliseconds(1000);
    limity.zapis = std::chrono::milliseconds(1000);
    return limity;
}

void zavritPoOdpovedi() {
    if (spojeniVlakna != nullptr) {
        spojeniVlakna->zavriPoOdpovedi();
    }
}

void nastavBezUkladani(Response& odpoved) {
    odpoved.set_header("Cache-Control", "no-store");
}

std::string zdroj(const std::string& soubor) {
    QFile f(QStringLiteral(":/zive/") + QString::fromStdString(soubor));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

std::string typSouboru(const std::string& soubor) {
    const auto tecka = soubor.rfind('.');
    const std::string pripona = tecka == std::string::npos ? "" : soubor.substr(tecka + 1);
    if (pripona == "html") {
        return "text/html; charset=utf-8";
    }
    if (pripona == "js") {
        return "text/javascript; charset=utf-8";
    }
    if (pripona == "css") {
        return "text/css; charset=utf-8";
    }
    if (pripona == "svg") {
        return "image/svg+xml";
    }
    return "application/octet-stream";
}

// Why the address cannot be listened on, found by trying it once more with a socket of our
// own: the library only says that it failed.
std::string duvodChyby(const std::string& adresa, int port) {
    addrinfo rada{};
    rada.ai_socktype = SOCK_STREAM;
    rada.ai_flags = AI_NUMERICHOST | AI_PASSIVE;
    addrinfo* vysledek = nullptr;
    const std::string textPortu = std::to_string(port);
    if (::getaddrinfo(adresa.c_str(), textPortu.c_str(), &rada, &vysledek) != 0 ||
        vysledek == nullptr) {
        return "Adresa " + adresa + " není platná adresa IP.";
    }
    const int s = ::socket(vysledek->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int ano = 1;
    ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &ano, sizeof ano);
    const int chyba = ::bind(s, vysledek->ai_addr, vysledek->ai_addrlen) == 0 ? 0 : errno;
    ::close(s);
    ::freeaddrinfo(vysledek);
    const std::string kde = adresa + ":" + textPortu;
    switch (chyba) {
        case EADDRINUSE:
            return "Port " + textPortu + " na adrese " + adresa +
                   " už používá jiný program. Zvolte jiný port.";
        case EADDRNOTAVAIL:
            return "Tento počítač nemá adresu " + adresa + ". Zvolte jinou adresu.";
        case EACCES:
            return "Port " + textPortu + " smí otevřít jen správce systému. Zvolte port nad 1023.";
        default:
            return "Na adrese " + kde + " nelze naslouchat.";
    }
}

Verdikt posud(const Request& pozadavek, const std::string& kod) {
    if (odmitnoutVlakno) {
        return Verdikt::plno;
    }
    if (pozadavek.method != "GET" && pozadavek.method != "HEAD") {
        return Verdikt::metoda;
    }
    if (kod.empty()) {
        return Verdikt::obslouzit;
    }
    if (stejneKody(pozadavek.get_param_value("kod"), kod)) {
        return Verdikt::novyKod;
    }
    return stejneKody(kodZCookie(pozadavek.get_header_value("Cookie")), kod) ? Verdikt::obslouzit
                                                                             : Verdikt::kod;
}

}  // namespace

ServerZive::ServerZive(LimityServeru limity)
    : limity_(limity), limityOdmitnuti_(limityOdmitnuti(limity)), vydavatel_(limity.rozestup) {
    if (::pipe2(probuzeni_, O_CLOEXEC | O_NONBLOCK) != 0) {
        probuzeni_[0] = probuzeni_[1] = -1;
    }
    // A few threads beyond the clients tell those over the limit that the server is full.
    new_task_queue = [this] {
        return new FrontaSpojeni(static_cast<std::size_t>(limity_.klientu) + 2, 16);
    };
    // Only this program listens on its port: never shared with another that asks to share it.
    set_socket_options([](socket_t s) {
        const int ano = 1;
        ::setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &ano, sizeof ano);
    });
    set_default_headers(HLAVICKY);
    set_payload_max_length(limity_.pozadavek);
    set_keep_alive_max_count(static_cast<std::size_t>(limity_.pozadavkuNaSpojeni));
    set_keep_alive_timeout(
        std::chrono::duration_cast<std::chrono::seconds>(limity_.necinnost).count());
    nastavCesty();
}

ServerZive::~ServerZive() {
    zastav();
    for (const int fd : probuzeni_) {
        if (fd >= 0) {
            ::close(fd);
        }
    }
}

void ServerZive::stranka(const std::string& cesta, const std::string& soubor) {
    Zdroj& z = zdroje_[soubor];
    z.obsah = zdroj(soubor);
    z.typ = typSouboru(soubor);
    Get(cesta, [&z](const Request&, Response& odpoved) {
        odpoved.set_header("Cache-Control", "no-cache");
        odpoved.set_content(z.obsah, z.typ);
    });
}

void ServerZive::nastavCesty() {
    stranka("/", "index.html");
    stranka(R"(/jezdec/[1-8])", "jezdec.html");
    stranka("/prekryv", "prekryv.html");
    stranka(R"(/favicon\.ico)", "ikona.svg");
    for (const char* soubor :
         {"zive.css", "zive.js", "tabule.js", "jezdec.js", "prekryv.js", "ikona.svg"}) {
        // The library matches paths as regular expressions: the dot stands for itself.
        std::string cesta = std::string("/zdroje/") + soubor;
        cesta.insert(cesta.rfind('.'), "\\");
        stranka(cesta, soubor);
    }
    Get("/api/stav", [this](const Request&, Response& odpoved) {
        nastavBezUkladani(odpoved);
        odpoved.set_content(vydavatel_.aktualni()->stav, "application/json");
    });
    Get("/api/kola", [this](const Request&, Response& odpoved) {
        nastavBezUkladani(odpoved);
        odpoved.set_content(vydavatel_.aktualni()->kola, "application/json");
    });
    Get("/api/udalosti", [this](const Request&, Response& odpoved) { udalosti(odpoved); });
    Get(R"(/vysledky\.csv)", [this](const Request&, Response& odpoved) { vysledky(odpoved); });
    Get(R"(/fotka/([1-8]))", [this](const Request& pozadavek, Response& odpoved) {
        fotka(std::stoi(pozadavek.matches[1].str()), odpoved);
    });
    set_pre_routing_handler([this](const Request& pozadavek, Response& odpoved) {
        return predSmerovanim(pozadavek, odpoved);
    });
    set_error_handler(HandlerWithResponse([](const Request&, Response& odpoved) {
        if (!odpoved.body.empty()) {
            return HandlerResponse::Unhandled;
        }
        switch (odpoved.status) {
            case 404:
                odpoved.set_content("Taková stránka tu není.", TEXT);
                break;
            case 400:
            case 413:
            case 414:
                odpoved.set_content("Požadavek je poškozený nebo příliš dlouhý.", TEXT);
                zavritPoOdpovedi();
                break;
            default:
                return HandlerResponse::Unhandled;
        }
        return HandlerResponse::Handled;
    }));
}

// Before any handler, and before a body would be read: the server full, a method other than
// GET or HEAD, a missing access code. Each of these answers closes the connection.
httplib::Server::HandlerResponse ServerZive::predSmerovanim(const Request&,
                                                            Response& odpoved) const {
    switch (verdiktVlakna) {
        case Verdikt::obslouzit:
            return HandlerResponse::Unhandled;
        case Verdikt::novyKod:
            odpoved.set_header("Set-Cookie",
                               std::string(COOKIE_KODU) + "=" + kod_ +
                                   "; Path=/; Max-Age=604800; HttpOnly; SameSite=Strict");
            return HandlerResponse::Unhandled;
        case Verdikt::plno:
            odpoved.status = 503;
            odpoved.set_header("Retry-After", "5");
            odpoved.set_content(
                "Živé výsledky mají právě příliš mnoho diváků. Zkuste to za chvíli.", TEXT);
            break;
        case Verdikt::metoda:
            odpoved.status = 405;
            odpoved.set_header("Allow", "GET, HEAD");
            odpoved.set_content("Živé výsledky se dají jen číst.", TEXT);
            break;
        case Verdikt::kod:
            odpoved.status = 403;
            nastavBezUkladani(odpoved);
            odpoved.set_content(
                "Živé výsledky chtějí přístupový kód. Načtěte QR kód na počítači se závodem, "
                "nebo otevřete adresu i s kódem (…/?kod=…).",
                TEXT);
            break;
    }
    return HandlerResponse::Handled;
}

// The state at once, with a short time to reconnect after, then every change as it comes and
// a comment line as a sign of life when nothing happens. A client that connects again gets the
// state as it is, whatever it saw last.
void ServerZive::udalosti(Response& odpoved) {
    nastavBezUkladani(odpoved);
    odpoved.set_header("X-Accel-Buffering", "no");
    odpoved.set_chunked_content_provider(
        "text/event-stream",
        [this, videno = std::optional<std::uint64_t>()](size_t, httplib::DataSink& sink) mutable {
            std::string text;
            VydaniPtr v;
            if (!videno) {
                v = vydavatel_.aktualni();
                text = "retry: 2000\n" + v->udalost;
            } else {
                v = vydavatel_.cekejNaZmenu(*videno, limity_.srdce);
                text = v->zmena != *videno ? v->udalost : std::string(": srdce\n\n");
            }
            if (!bezi_) {
                return false;
            }
            videno = v->zmena;
            return sink.write(text.data(), text.size());
        });
}

void ServerZive::vysledky(Response& odpoved) const {
    nastavBezUkladani(odpoved);
    const VydaniPtr v = vydavatel_.aktualni();
    if (v->vysledky.empty()) {
        odpoved.status = 404;
        odpoved.set_content("Výsledky tu budou, až závod skončí.", TEXT);
        return;
    }
    odpoved.set_header(
        "Content-Disposition",
        "attachment; filename=\"vysledky-" + std::to_string(v->snimek->cisloZavodu) + ".csv\"");
    odpoved.set_content(v->vysledky, "text/csv; charset=windows-1250");
}

// The photo the club's roster gives the racer of a channel: a file the program wrote itself for
// the race (the request names the channel only, never a path).
void ServerZive::fotka(int kanal, Response& odpoved) const {
    constexpr std::size_t NEJVETSI = 4 << 20;
    const VydaniPtr v = vydavatel_.aktualni();
    const std::string& cesta =
        v->snimek->zavodnici[static_cast<std::size_t>(kanal - 1)].identita.fotka;
    std::ifstream soubor(cesta, std::ios::binary);
    std::string bajty;
    if (!cesta.empty() && soubor) {
        bajty.resize(NEJVETSI);
        soubor.read(bajty.data(), static_cast<std::streamsize>(NEJVETSI));
        bajty.resize(static_cast<std::size_t>(soubor.gcount()));
    }
    if (bajty.empty()) {
        odpoved.status = 404;
        odpoved.set_content("Závodník na tomto kanálu nemá fotku.", TEXT);
        return;
    }
    odpoved.set_header("Cache-Control", "no-cache");
    odpoved.set_content(bajty, cesta.ends_with(".png") ? "image/png" : "image/jpeg");
}

bool ServerZive::spust(const std::string& adresa, int port, const std::string& kod,
                       std::string& chyba) {
    if (vlakno_.joinable() || probuzeni_[0] < 0) {
        chyba = "Živé výsledky už běží.";
        return false;
    }
    kod_ = kod;
    port_ = port == 0 ? bind_to_any_port(adresa) : (bind_to_port(adresa, port) ? port : -1);
    if (port_ <= 0) {
        chyba = duvodChyby(adresa, port);
        port_ = 0;
        return false;
    }
    bezi_ = true;
    vlakno_ = std::thread([this] {
        listen_after_bind();
        nasloucha_ = true;  // ended, so a stop need not wait for it to begin
    });
    // stop() works only on a server that has begun to listen.
    while (!is_running() && !nasloucha_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void ServerZive::zastav() {
    if (!vlakno_.joinable()) {
        return;
    }
    bezi_ = false;
    const char znak = 0;
    [[maybe_unused]] const ssize_t n = ::write(probuzeni_[1], &znak, 1);
    vydavatel_.probud();
    stop();
    vlakno_.join();
}

bool ServerZive::process_and_close_socket(socket_t socket) {
    bool obslouzeno = false;
    if (!FrontaSpojeni::jenZavrit() && bezi_) {
        const int ano = 1;
        ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &ano, sizeof ano);
        ::setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &limity_.odchoziData,
                     sizeof limity_.odchoziData);
        const bool prijat = aktivni_.fetch_add(1) < limity_.klientu;
        obslouzeno = obsluz(socket, prijat ? limity_ : limityOdmitnuti_, !prijat);
        aktivni_.fetch_sub(1);
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return obslouzeno;
}

bool ServerZive::obsluz(socket_t socket, const LimityServeru& limity, bool odmitnout) {
    Spojeni spojeni(socket, limity, probuzeni_[0]);
    spojeniVlakna = &spojeni;
    odmitnoutVlakno = odmitnout;
    bool ok = true;
    for (int zbyva = limity.pozadavkuNaSpojeni; zbyva > 0 && ok && spojeni.cekejNaPozadavek();
         --zbyva) {
        spojeni.novyPozadavek();
        bool zavreno = false;
        // The verdict comes before the library answers, so that a refusal says
        // "Connection: close" and the rest of a refused request is never read as another.
        ok = process_request(spojeni, zbyva == 1 || odmitnout, zavreno, [&](Request& pozadavek) {
            verdiktVlakna = posud(pozadavek, kod_);
            if (verdiktVlakna != Verdikt::obslouzit && verdiktVlakna != Verdikt::novyKod) {
                pozadavek.headers.erase("Connection");
                pozadavek.set_header("Connection", "close");
                spojeni.zavriPoOdpovedi();
            }
        });
        if (zavreno || spojeni.zavrit() || odmitnout) {
            break;
        }
    }
    spojeniVlakna = nullptr;
    odmitnoutVlakno = false;
    return ok;
}

}  // namespace vorlenta
