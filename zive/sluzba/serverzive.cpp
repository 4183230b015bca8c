/*
 * Serves the live results over HTTP: one thread runs io_, on which connections are accepted,
 * requests answered and new states sent out. pridej hands a snapshot to vydavatel_, whose callback
 * posts the new state to that thread, where rozesli passes it to the open streams. A request
 * arrives through odpovez, which checks the access code before obsah picks the content. proudy_,
 * aktualni_, pauza_ and akceptor_ belong to that thread while it runs and so have no lock; spust
 * and zastav touch them only before it starts and after it has ended.
 */
#include "serverzive.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <algorithm>
#include <boost/asio/post.hpp>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <fstream>

#include "odpovedi.h"
#include "pozadavekhttp.h"
#include "pristup.h"
#include "proududalosti.h"
#include "spojeni.h"

namespace vorlenta {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = net::ip::tcp;

constexpr const char* JSON = "application/json";
constexpr int DESKRIPTORU_MIMO_KLIENTY = 128;  // the program's own files, sockets and pipes

std::string_view text(beast::string_view t) {
    return {t.data(), t.size()};
}

// The connections the server may take: as many as it is set to, within what the system lets
// the program open. The program's soft limit is raised to its hard one where that is needed.
PoctyKlientu::Limity limityKlientu(const LimityServeru& limity) {
    // With the defaults 2000 + 512 + 128 = 2640 descriptors are needed. A hard limit of 1024
    // leaves 1024 - 512 - 128 = 384 clients, and the streams are cut to 384 too; the cut stops at
    // 16. When the limit can't be read, the configured numbers stand.
    const auto potreba =
        static_cast<rlim_t>(limity.klientu + limity.odmitanych + DESKRIPTORU_MIMO_KLIENTY);
    rlimit r{};
    int klientu = limity.klientu;
    if (::getrlimit(RLIMIT_NOFILE, &r) == 0) {
        if (r.rlim_cur < potreba && r.rlim_cur < r.rlim_max) {
            r.rlim_cur = std::min(potreba, r.rlim_max);
            ::setrlimit(RLIMIT_NOFILE, &r);
            ::getrlimit(RLIMIT_NOFILE, &r);
        }
        if (r.rlim_cur < potreba) {
            const auto zbyva =
                static_cast<long long>(r.rlim_cur) - limity.odmitanych - DESKRIPTORU_MIMO_KLIENTY;
            klientu = static_cast<int>(std::clamp<long long>(zbyva, 16, limity.klientu));
        }
    }
    return {.spojeni = klientu,
            .proudu = std::min(limity.proudu, klientu),
            .naAdresu = limity.naAdresu,
            .proudyNaAdresu = limity.proudyNaAdresu,
            .odmitanych = limity.odmitanych,
            .odmitanychNaAdresu = limity.odmitanychNaAdresu};
}

// One key per client: an IPv4 address, or the /64 network of an IPv6 client, which may take
// any address of it.
std::string klicAdresy(const net::ip::address& a) {
    if (a.is_v4()) {
        return a.to_string();
    }
    const net::ip::address_v6 v6 = a.to_v6();
    // Has to come before the /64 step: the first 64 bits of a mapped IPv4 address are all zero, so
    // every IPv4 client of an IPv6 socket would share one key.
    if (v6.is_v4_mapped()) {
        return net::ip::make_address_v4(net::ip::v4_mapped, v6).to_string();
    }
    net::ip::address_v6::bytes_type bajty = v6.to_bytes();
    // Zeroing bytes 8 to 15 leaves the 64 bits of the network, so two addresses of one network
    // give the same key.
    std::fill(bajty.begin() + 8, bajty.end(), 0);
    return net::ip::address_v6(bajty).to_string() + "/64";
}

std::string duvodChyby(const beast::error_code& chyba, const std::string& adresa, int port) {
    const std::string textPortu = std::to_string(port);
    switch (chyba.value()) {
        case EADDRINUSE:
            return "Port " + textPortu + " na adrese " + adresa +
                   " už používá jiný program. Zvolte jiný port.";
        case EADDRNOTAVAIL:
            return "Tento počítač nemá adresu " + adresa + ". Zvolte jinou adresu.";
        case EACCES:
            return "Port " + textPortu + " smí otevřít jen správce systému. Zvolte port nad 1023.";
        default:
            return "Na adrese " + adresa + ":" + textPortu + " nelze naslouchat.";
    }
}

void bezUkladani(Odpoved& o) {
    o.hlavicky.emplace_back("Cache-Control", "no-store");
    o.hlavicky.emplace_back("Accept-Ranges", "none");
}

// A text of the publisher's shared state as the body, without a copy.
Odpoved jsonOdpoved(std::shared_ptr<const std::string> telo) {
    Odpoved o = odpoved(200);
    o.hlavicky.emplace_back("Content-Type", JSON);
    bezUkladani(o);
    o.telo = std::move(telo);
    return o;
}

// Takes the three verdicts that odpovez refuses: cekat gives 429, with the wait both in the text
// and in Retry-After, the other two give 403. zavrit stays false, so the refusal doesn't ask for
// the connection to close.
Odpoved pristupOdepren(const OchranaKodu::Posudek& posudek) {
    if (posudek.verdikt == OchranaKodu::Verdikt::cekat) {
        Odpoved o = textovaOdpoved(
            429, "Příliš mnoho chybných přístupových kódů z této adresy. Zkuste to znovu za " +
                     std::to_string(posudek.cekat.count()) + " s.");
        o.hlavicky.emplace_back("Retry-After", std::to_string(posudek.cekat.count()));
        o.hlavicky.emplace_back("Cache-Control", "no-store");
        return o;
    }
    Odpoved o = textovaOdpoved(
        403,
        "Živé výsledky chtějí přístupový kód. Načtěte QR kód na počítači se závodem, nebo "
        "otevřete adresu i s kódem (…/?kod=…).");
    o.hlavicky.emplace_back("Cache-Control", "no-store");
    return o;
}

}  // namespace

// Without kola the server makes its own and pridej fills it; a kola passed in gets no laps from
// pridej. vlastniKola_ has to be initialised before kola_, which moves the argument away, and
// limity_ before the members built from it; the order is that of their declarations.
ServerZive::ServerZive(LimityServeru limity, std::shared_ptr<KolaZavodu> kola)
    : limity_(limity),
      vlastniKola_(!kola),
      kola_(kola ? std::move(kola) : std::make_shared<KolaZavodu>()),
      vydavatel_(limity.rozestup),
      pocty_(limityKlientu(limity_)),
      ochrana_(std::make_unique<OchranaKodu>(std::string(), limity_.kod)) {}

ServerZive::~ServerZive() {
    zastav();
}

void ServerZive::pridej(SnimekPtr snimek) {
    if (vlastniKola_) {
        kola_->pridej(*snimek);
    }
    vydavatel_.pridej(std::move(snimek));
}

// Builds everything in locals and fills the members only after listen has succeeded, so a failed
// start leaves the server stopped and spust may be called again. A false return comes with the
// reason in chyba.
bool ServerZive::spust(const std::string& adresa, int port, const std::string& kod,
                       std::string& chyba) {
    if (io_) {
        chyba = "Živé výsledky už běží.";
        return false;
    }
    if (!kod.empty() && !platnyKod(kod)) {
        chyba = "Přístupový kód musí mít " + std::to_string(MIN_DELKA_KODU) + " až " +
                std::to_string(MAX_DELKA_KODU) + " písmen bez háčků a čárek nebo číslic.";
        return false;
    }
    beast::error_code e;
    const net::ip::address ip = net::ip::make_address(adresa, e);
    if (e) {
        chyba = "Adresa " + adresa + " není platná adresa IP.";
        return false;
    }
    auto io = std::make_unique<net::io_context>(1);
    auto akceptor = std::make_unique<Tcp::acceptor>(*io);
    const Tcp::endpoint kde(ip, static_cast<unsigned short>(port));
    // Only this program listens on its port: never shared with another that asks to share it.
    akceptor->open(kde.protocol(), e);
    if (!e) {
        // Lets the port be bound again while closed connections of an earlier run are still in
        // TIME_WAIT; on Linux it doesn't let two sockets listen on the same port.
        akceptor->set_option(net::socket_base::reuse_address(true), e);
    }
    if (!e) {
        akceptor->bind(kde, e);
    }
    if (!e) {
        akceptor->listen(net::socket_base::max_listen_connections, e);
    }
    if (e) {
        chyba = duvodChyby(e, adresa, port);
        return false;
    }
    // Port 0 makes the system choose a free one, so the real number is read back.
    port_ = akceptor->local_endpoint().port();
    ochrana_ = std::make_unique<OchranaKodu>(kod, limity_.kod);
    io_ = std::move(io);
    akceptor_ = std::move(akceptor);
    pauza_ = std::make_unique<net::steady_timer>(*io_);
    // Subscribing before reading aktualni() leaves no gap: a state published between the two is
    // posted, and rozesli drops it if aktualni_ has it already. The callback only posts, so
    // rozesli runs on the server's thread.
    vydavatel_.odebirej([this](const VydaniPtr& v) { net::post(*io_, [this, v] { rozesli(v); }); });
    aktualni_ = vydavatel_.aktualni();
    // Gives io_ its first work before the thread starts: run() returns at once when there is none.
    prijimej();
    vlakno_ = std::thread([this] { io_->run(); });
    return true;
}

// Everything the thread held goes with its io_context: every connection's socket is closed
// and its place freed, whatever it was waiting for.
void ServerZive::zastav() {
    if (!io_) {
        return;
    }
    // The order matters: the callback posts to io_, so it goes first; the thread is joined before
    // its objects are touched; the timer and the acceptor use io_ and go before it. This must not
    // be called on the server's own thread, which can't join itself.
    vydavatel_.odebirej({});
    io_->stop();
    if (vlakno_.joinable()) {
        vlakno_.join();
    }
    proudy_.clear();
    pauza_.reset();
    akceptor_.reset();
    io_.reset();
}

// While as many connections as may be told 503 are being told so, new ones wait in the
// system's queue: they are answered a moment later, never dropped without a word.
void ServerZive::prijimej() {
    if (pocty_.odmitanych() >= limity_.odmitanych) {
        pockejNaPrijem(std::chrono::milliseconds(20));
        return;
    }
    // One accept at a time: its handler starts the next. A cancelled accept ends the chain.
    akceptor_->async_accept([this](beast::error_code chyba, Tcp::socket socket) {
        if (chyba == net::error::operation_aborted) {
            return;
        }
        if (chyba) {
            // Out of file descriptors, for one: try again in a moment.
            pockejNaPrijem(std::chrono::milliseconds(100));
            return;
        }
        prijmi(std::move(socket));
        prijimej();
    });
}

// Either an accept or this wait is pending, never both, since each starts only when the other has
// ended; one timer is enough.
void ServerZive::pockejNaPrijem(std::chrono::milliseconds cekani) {
    pauza_->expires_after(cekani);
    pauza_->async_wait([this](beast::error_code chyba) {
        if (!chyba) {
            prijimej();
        }
    });
}

void ServerZive::prijmi(Tcp::socket socket) {
    beast::error_code e;
    const Tcp::endpoint klient = socket.remote_endpoint(e);
    if (e) {
        return;
    }
    socket.set_option(Tcp::no_delay(true), e);
    socket.set_option(net::socket_base::send_buffer_size(limity_.odchoziData), e);
    // A phone that left the network without closing shows only as data that is never
    // acknowledged; its place must not wait for the system's quarter of an hour.
    const auto bezPotvrzeni = static_cast<unsigned>(limity_.bezPotvrzeni.count());
    ::setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_USER_TIMEOUT, &bezPotvrzeni,
                 sizeof bezPotvrzeni);
    std::string klic = klicAdresy(klient.address());
    // A normal place is tried first, then one for a connection that is told 503. With neither, the
    // socket is closed on return without an answer.
    std::optional<PoctyKlientu::Misto> misto = pocty_.spojeni(klic);
    if (!misto) {
        misto = pocty_.odmitnute(klic);
    }
    if (misto) {
        ObsluhaSpojeni& obsluha = *this;
        std::make_shared<Spojeni>(std::move(socket), obsluha, limity_, std::move(klic),
                                  std::move(*misto))
            ->zacni();
    }
}

void ServerZive::rozesli(const VydaniPtr& vydani) {
    // aktualni_ may hold this state or a newer one already: with zmena 7 there, 6 and 7 are
    // dropped and 8 goes out.
    if (aktualni_ && vydani->zmena <= aktualni_->zmena) {
        return;
    }
    aktualni_ = vydani;
    std::erase_if(proudy_, [&](const std::weak_ptr<ProudUdalosti>& p) {
        const std::shared_ptr<ProudUdalosti> proud = p.lock();
        if (proud) {
            proud->novyStav(vydani);
        }
        return !proud;
    });
}

bool ServerZive::prevezmiProud(beast::tcp_stream& spojeni, PoctyKlientu::Misto& misto,
                               const Odpoved& hlava, unsigned verze) {
    // Comes before anything is moved, so on false the caller still has its connection and its
    // place.
    if (!pocty_.naProud(misto)) {
        return false;
    }
    // rozesli clears dead entries only when a state comes, so between states they would pile up.
    // The margin keeps this sweep rare: with pocty_.proudu() at 10 it runs above 36 entries.
    if (proudy_.size() > 2 * static_cast<std::size_t>(pocty_.proudu()) + 16) {
        std::erase_if(proudy_, [](const std::weak_ptr<ProudUdalosti>& p) { return p.expired(); });
    }
    auto proud = std::make_shared<ProudUdalosti>(std::move(spojeni), std::move(misto), limity_);
    proudy_.push_back(proud);
    proud->zacni(hlavaOdpovedi(hlava, verze), vydavatel_.aktualni());
    return true;
}

// The access code first: a client without it gets nothing but the refusal. A page opened with
// the right code gives the phone its session.
Odpoved ServerZive::odpovez(const Pozadavek& pozadavek, const std::string& klic) {
    const std::string_view cil = text(pozadavek.target());
    const std::string_view cesta = cestaPozadavku(cil);
    const OchranaKodu::Posudek posudek =
        ochrana_->posud(klic, parametrDotazu(cil, "kod"),
                        hodnotaCookie(text(pozadavek[http::field::cookie]), COOKIE_RELACE),
                        SouboryStranek::jeStranka(cesta), OchranaKodu::Hodiny::now());
    switch (posudek.verdikt) {
        case OchranaKodu::Verdikt::bezKodu:
        case OchranaKodu::Verdikt::spatnyKod:
        case OchranaKodu::Verdikt::cekat:
            return pristupOdepren(posudek);
        default:
            break;
    }
    Odpoved o = obsah(pozadavek, cesta);
    if (posudek.verdikt == OchranaKodu::Verdikt::novaRelace) {
        // The count is written out as it is and Max-Age is read as seconds, so platnostRelace has
        // to count seconds.
        const auto platnost = limity_.kod.platnostRelace.count();
        o.hlavicky.emplace_back("Set-Cookie", std::string(COOKIE_RELACE) + "=" + posudek.relace +
                                                  "; Path=/; Max-Age=" + std::to_string(platnost) +
                                                  "; HttpOnly; SameSite=Strict");
    }
    return o;
}

// Picks the content by the path, the pages' files first. It relies on odpovez having let the
// client in and checks no code itself.
Odpoved ServerZive::obsah(const Pozadavek& pozadavek, std::string_view cesta) const {
    if (const SouboryStranek::Soubor* s = soubory_.soubor(cesta)) {
        return soubor(pozadavek, *s);
    }
    if (cesta == "/api/stav") {
        const VydaniPtr v = vydavatel_.aktualni();
        // The pointer shares ownership of v but points at its stav, so the whole state lives until
        // the body is released, even if a newer one is published meanwhile.
        return jsonOdpoved(std::shared_ptr<const std::string>(v, &v->stav));
    }
    if (cesta == "/api/kola") {
        return kola(text(pozadavek.target()));
    }
    if (cesta == "/api/serie") {
        // An unset serie_ and a null result both give an empty list, so the client gets valid JSON
        // either way.
        const auto serie = serie_ ? serie_() : nullptr;
        return jsonOdpoved(serie ? serie
                                 : std::make_shared<const std::string>(R"({"serialy":[]})"));
    }
    if (cesta == "/api/udalosti") {
        Odpoved o = odpoved(200);
        o.hlavicky.emplace_back("Content-Type", "text/event-stream");
        bezUkladani(o);
        // Tells nginx, when it stands in between as a proxy, to pass events on at once. The answer
        // stays without a body: proud marks it as a head, which prevezmiProud sends together with
        // the first state.
        o.hlavicky.emplace_back("X-Accel-Buffering", "no");
        o.proud = true;
        return o;
    }
    if (cesta == "/vysledky.csv") {
        return vysledky();
    }
    // The prefix has 7 characters, so /fotka/3 has 8 and gives channel 3; /fotka/0, /fotka/9 and
    // /fotka/12 fall through to the 404.
    if (cesta.size() == 8 && cesta.starts_with("/fotka/") && cesta[7] >= '1' && cesta[7] <= '8') {
        return fotka(cesta[7] - '0');
    }
    return textovaOdpoved(404, "Taková stránka tu není.");
}

// A page's file: 304 when the browser has it already; compressed when the browser takes it.
Odpoved ServerZive::soubor(const Pozadavek& pozadavek, const SouboryStranek::Soubor& s) const {
    // The two forms differ in bytes and so have an ETag each; Vary keeps a cache from giving the
    // compressed one to a browser that can't take it.
    const bool gzip = s.gzip && prijimaGzip(text(pozadavek[http::field::accept_encoding]));
    const std::string& etag = gzip ? s.etagGzip : s.etag;
    Odpoved o = odpoved(200);
    o.hlavicky.emplace_back("Cache-Control", "no-cache");
    o.hlavicky.emplace_back("ETag", etag);
    o.hlavicky.emplace_back("Vary", "Accept-Encoding");
    // no-cache lets the browser keep the file but makes it ask each time; a match is answered with
    // 304 and no body.
    if (shodaEtagu(text(pozadavek[http::field::if_none_match]), etag)) {
        o.stav = 304;
        return o;
    }
    o.hlavicky.emplace_back("Content-Type", s.typ);
    if (gzip) {
        o.hlavicky.emplace_back("Content-Encoding", "gzip");
    }
    o.telo = gzip ? s.gzip : s.obsah;
    return o;
}

// The laps after the first `od` (all without it): a client that polls asks only for the new.
Odpoved ServerZive::kola(std::string_view cil) const {
    std::size_t od = 0;
    if (const auto parametr = parametrDotazu(cil, "od")) {
        const auto [konec, chyba] =
            std::from_chars(parametr->data(), parametr->data() + parametr->size(), od);
        // The number must use up the whole parameter: 12 passes, 12x stops early, and -1, an empty
        // value or a number too large for size_t is an error.
        if (chyba != std::errc() || konec != parametr->data() + parametr->size() ||
            parametr->empty()) {
            Odpoved o = textovaOdpoved(400, "Parametr od chce počet kol, např. /api/kola?od=12.");
            o.hlavicky.emplace_back("Cache-Control", "no-store");
            return o;
        }
    }
    return jsonOdpoved(std::make_shared<const std::string>(kola_->json(od)));
}

Odpoved ServerZive::vysledky() const {
    // The one v gives both the text and the race number, so the file name fits its content even if
    // a new state is published meanwhile.
    const VydaniPtr v = vydavatel_.aktualni();
    if (v->vysledky.empty()) {
        Odpoved o = textovaOdpoved(404, "Výsledky tu budou, až závod skončí.");
        bezUkladani(o);
        return o;
    }
    Odpoved o = odpoved(200);
    o.hlavicky.emplace_back("Content-Type", "text/csv; charset=windows-1250");
    bezUkladani(o);
    o.hlavicky.emplace_back(
        "Content-Disposition",
        "attachment; filename=\"vysledky-" + std::to_string(v->snimek->cisloZavodu) + ".csv\"");
    o.telo = std::shared_ptr<const std::string>(v, &v->vysledky);
    return o;
}

// The photo the club's roster gives the racer of a channel: a file the program wrote itself for
// the race (the request names the channel only, never a path).
Odpoved ServerZive::fotka(int kanal) const {
    constexpr std::size_t NEJVETSI = 4 << 20;
    const VydaniPtr v = vydavatel_.aktualni();
    // obsah lets only 1 to 8 through, so channel 1 is index 0 and channel 8 is index 7. cesta
    // refers into v, which has to be held until the end.
    const std::string& cesta =
        v->snimek->zavodnici[static_cast<std::size_t>(kanal - 1)].identita.fotka;
    auto bajty = std::make_shared<std::string>();
    if (std::ifstream soubor(cesta, std::ios::binary); !cesta.empty() && soubor) {
        // Makes room for 4 MiB, then shrinks to what was read: a shorter file ends the read early,
        // and gcount() still tells its length.
        bajty->resize(NEJVETSI);
        soubor.read(bajty->data(), static_cast<std::streamsize>(NEJVETSI));
        bajty->resize(static_cast<std::size_t>(soubor.gcount()));
    }
    // An empty path, a file that can't be opened and an empty file all end here.
    if (bajty->empty()) {
        return textovaOdpoved(404, "Závodník na tomto kanálu nemá fotku.");
    }
    Odpoved o = odpoved(200);
    o.hlavicky.emplace_back("Content-Type", cesta.ends_with(".png") ? "image/png" : "image/jpeg");
    o.hlavicky.emplace_back("Cache-Control", "no-cache");
    o.telo = std::move(bajty);
    return o;
}

}  // namespace vorlenta
