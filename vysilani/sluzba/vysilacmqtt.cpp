/*
 * Carries queued messages to an MQTT broker on a thread of its own and reconnects whenever the
 * connection fails. Callers only put messages or a new connection under mutex_ and wake the thread
 * through an eventfd; pracuj then makes each mosquitto call on a client, and the library's
 * callbacks run inside those calls. A message goes from fronta_ to the library, its message id is
 * kept in vLetu_, and naPotvrzeni removes it from the queue once the broker has confirmed it. A
 * lost connection puts everything unconfirmed back in line.
 */
#include "vysilacmqtt.h"

#include <mosquitto.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "zpravyzavodu.h"

namespace vorlenta {
namespace {

using Hodiny = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int QOS = 1;
// The last word before the program goes: as long as the broker may take to get it.
constexpr milliseconds LOUCENI{500};
// Data that TLS has read ahead is not seen by poll(): with TLS the library is asked more often.
constexpr int CEKANI_MS = 1000;
constexpr int CEKANI_TLS_MS = 100;

// The library is set up once per process, before the first client.
void pripravKnihovnu() {
    static std::once_flag jednou;
    std::call_once(jednou, [] { mosquitto_lib_init(); });
}

// The broker's answer to a connection it refused (MQTT 3.1.1 CONNACK codes).
std::string popisOdmitnuti(int kod) {
    switch (kod) {
        // mosquitto answers a wrong password with 5 (not authorised), others with 4.
        case 4:
        case 5:
            return "Broker odmítl uživatele nebo heslo.";
        case 3:
            return "Broker je mimo provoz.";
        default:
            return "Broker odmítl spojení (kód " + std::to_string(kod) + ").";
    }
}

std::string popisChybySystemu(int chyba) {
    switch (chyba) {
        case ECONNREFUSED:
            return "Broker nepřijímá spojení (neběží, nebo je jiný port).";
        case EHOSTUNREACH:
        case ENETUNREACH:
            return "Síť k brokeru není dostupná.";
        case ETIMEDOUT:
            return "Broker neodpověděl včas.";
        default:
            return "Spojení s brokerem selhalo (chyba systému " + std::to_string(chyba) + ").";
    }
}

// The system error counts only with MOSQ_ERR_ERRNO. MOSQ_ERR_SUCCESS can come here too, when the
// library closed the socket without an error code, and gets the general text.
std::string popisChyby(int kod, int chybaSystemu) {
    switch (kod) {
        case MOSQ_ERR_ERRNO:
            return popisChybySystemu(chybaSystemu);
        case MOSQ_ERR_EAI:
        case MOSQ_ERR_LOOKUP:
            return "Adresu brokeru nelze najít.";
        case MOSQ_ERR_TLS:
        case MOSQ_ERR_TLS_HANDSHAKE:
            return "Spojení TLS s brokerem selhalo (jeho certifikát nebo jméno neodpovídá).";
        case MOSQ_ERR_KEEPALIVE:
            return "Broker přestal odpovídat.";
        case MOSQ_ERR_INVAL:
            return "Volby brokeru nelze použít (adresa, port nebo certifikáty).";
        default:
            return "Spojení s brokerem se ztratilo.";
    }
}

}  // namespace

VysilacMqtt::VysilacMqtt(Spojeni spojeni, LimityVysilani limity,
                         std::function<void(const Hlaseni&)> hlaseni)
    : spojeni_(std::move(spojeni)),
      limity_(std::move(limity)),
      hlaseni_(std::move(hlaseni)),
      fronta_(limity_.limitFronty),
      pauza_(limity_.prvniPauza),
      pristiPokus_(Hodiny::now()) {
    pripravKnihovnu();
    budik_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // Started last, because the thread polls budik_ at once. With pristiPokus_ set to now, its
    // first round already tries to connect.
    vlakno_ = std::thread([this] { pracuj(); });
}

// May block while the thread says goodbye in rozluc. Messages still in the queue are lost with it.
VysilacMqtt::~VysilacMqtt() {
    // Set before the wake-up: the other way round, the thread could wake, find no end and go back
    // to waiting.
    konec_ = true;
    probud();
    // The descriptor may be closed only after the thread that polls it has ended.
    vlakno_.join();
    ::close(budik_);
}

void VysilacMqtt::pridej(std::vector<ZpravaVysilani> zpravy) {
    {
        const std::lock_guard zamek(mutex_);
        std::size_t vypadlo = 0;
        for (ZpravaVysilani& z : zpravy) {
            vypadlo += fronta_.pridej(std::move(z));
        }
        // One report for each time the queue fills: plna_ stays set through further drops until
        // naPotvrzeni finds the queue empty. The worker makes the report, so the caller never runs
        // the callback.
        if (vypadlo > 0 && !plna_) {
            plna_ = true;
            ohlasitPlnou_ = true;
        }
    }
    probud();
}

// Only the latest connection is kept: a second call before the worker takes the first replaces it.
void VysilacMqtt::zmen(Spojeni spojeni) {
    {
        const std::lock_guard zamek(mutex_);
        noveSpojeni_ = std::move(spojeni);
    }
    probud();
}

VysilacMqtt::Stav VysilacMqtt::stav() const {
    const std::lock_guard zamek(mutex_);
    return {pripojeno_, fronta_.cekajicich(), fronta_.zahozeno(), chyba_};
}

// The eventfd adds up its writes, so several calls before the thread reads it make one wake-up.
// The result can be ignored: a full counter is readable anyway.
void VysilacMqtt::probud() {
    const std::uint64_t jedna = 1;
    [[maybe_unused]] const ssize_t zapsano = ::write(budik_, &jedna, sizeof jedna);
}

// A new connection is taken over before an attempt is due, so that attempt already uses it.
// Sending follows the wait, since it is there that new messages wake the thread and the broker's
// answers arrive.
void VysilacMqtt::pracuj() {
    while (!konec_) {
        prevezmiSpojeni();
        if (klient_ == nullptr && Hodiny::now() >= pristiPokus_) {
            zacniPripojeni();
        }
        cekej();
        if (pripojeno_) {
            odesli();
        }
        if (ohlasitPlnou_.exchange(false)) {
            ohlas(Druh::plnaFronta,
                  "Broker není dostupný a fronta vysílání je plná: nejstarší "
                  "zprávy se zahazují.");
        }
    }
    rozluc();
}

// Until the broker or the race has something, or the next attempt is due.
void VysilacMqtt::cekej() {
    pollfd soubory[2] = {{budik_, POLLIN, 0}, {-1, 0, 0}};
    nfds_t pocet = 1;
    int cekani = spojeni_.tls ? CEKANI_TLS_MS : CEKANI_MS;
    if (klient_ != nullptr && mosquitto_socket(klient_) >= 0) {
        // POLLOUT is asked for only while the library has data to write; an idle socket is nearly
        // always writable, and poll() would return at once each time.
        const auto zapis = static_cast<short>(mosquitto_want_write(klient_) ? POLLOUT : 0);
        soubory[1] = {mosquitto_socket(klient_), static_cast<short>(POLLIN | zapis), 0};
        pocet = 2;
    } else if (klient_ == nullptr) {
        // Waits no longer than until the next attempt, and at most a second at a time: 250 ms left
        // waits 250, 30 s left waits 1000, an overdue attempt 0.
        const auto zbyva =
            std::chrono::duration_cast<milliseconds>(pristiPokus_ - Hodiny::now()).count();
        cekani = static_cast<int>(std::clamp<long long>(zbyva, 0, CEKANI_MS));
    }
    ::poll(soubory, pocet, cekani);
    if ((soubory[0].revents & POLLIN) != 0) {
        std::uint64_t pocetProbuzeni = 0;
        [[maybe_unused]] const ssize_t precteno =
            ::read(budik_, &pocetProbuzeni, sizeof pocetProbuzeni);
    }
    if (klient_ != nullptr) {
        obsluzSoket(pocet == 2 ? soubory[1].revents : 0);
    }
}

// Each step runs only if the one before succeeded, so kod keeps the first error. The misc step is
// needed without any event as well: it sends the keepalive pings and notices a broker that stopped
// answering.
void VysilacMqtt::obsluzSoket(short udalosti) {
    int kod = MOSQ_ERR_SUCCESS;
    if ((udalosti & (POLLIN | POLLERR | POLLHUP)) != 0 || spojeni_.tls) {
        kod = mosquitto_loop_read(klient_, 1);
    }
    if (kod == MOSQ_ERR_SUCCESS && (udalosti & POLLOUT) != 0) {
        kod = mosquitto_loop_write(klient_, 1);
    }
    if (kod == MOSQ_ERR_SUCCESS) {
        kod = mosquitto_loop_misc(klient_);
    }
    // Copied right after the library calls, before anything else can overwrite errno.
    const int chybaSystemu = errno;
    // A refusal is only noted in the callback and handled here, because the client must not be
    // destroyed while the library is still running inside it.
    if (kod == MOSQ_ERR_SUCCESS && kodOdmitnuti_ != 0) {
        kod = MOSQ_ERR_CONN_REFUSED;
    }
    if (kod != MOSQ_ERR_SUCCESS || mosquitto_socket(klient_) < 0) {
        ztraceno(kod, chybaSystemu);
    }
}

// Each attempt with a client of its own: the library keeps nothing of the last connection, and
// what it did not get confirmed goes again from the queue, once.
void VysilacMqtt::zacniPripojeni() {
    kodOdmitnuti_ = 0;
    // Without an id the library makes one up, which it allows only with a clean session (true).
    // The last argument comes back to the callbacks as `ja`.
    klient_ = mosquitto_new(nullptr, true, this);
    if (klient_ == nullptr) {
        pristiPokus_ = Hodiny::now() + pauza_;
        return;
    }
    mosquitto_int_option(klient_, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    mosquitto_connect_callback_set(klient_, &VysilacMqtt::naPripojeni);
    mosquitto_publish_callback_set(klient_, &VysilacMqtt::naPotvrzeni);
    // Gone without a word (a crash, a cable): the broker says so itself.
    const ZpravaVysilani odchod = ZpravyZavodu::pripojeni(spojeni_.trat, false);
    // The will, the login and TLS must all be set before connecting. Each step is skipped once one
    // has failed, and ztraceno then cleans up.
    int kod =
        mosquitto_will_set(klient_, odchod.tema.c_str(), static_cast<int>(odchod.obsah.size()),
                           odchod.obsah.data(), QOS, true);
    if (kod == MOSQ_ERR_SUCCESS && !spojeni_.uzivatel.empty()) {
        kod = mosquitto_username_pw_set(klient_, spojeni_.uzivatel.c_str(), spojeni_.heslo.c_str());
    }
    if (kod == MOSQ_ERR_SUCCESS && spojeni_.tls) {
        kod = limity_.certifikaty.empty()
                  ? mosquitto_int_option(klient_, MOSQ_OPT_TLS_USE_OS_CERTS, 1)
                  : mosquitto_tls_set(klient_, limity_.certifikaty.c_str(), nullptr, nullptr,
                                      nullptr, nullptr);
    }
    if (kod == MOSQ_ERR_SUCCESS) {
        // Only starts the connection: the broker's answer reaches pripojeno() later, through
        // obsluzSoket.
        kod = mosquitto_connect_async(klient_, spojeni_.adresa.c_str(), spojeni_.port,
                                      static_cast<int>(limity_.keepalive.count()));
    }
    if (kod != MOSQ_ERR_SUCCESS) {
        ztraceno(kod, errno);
    }
}

void VysilacMqtt::naPripojeni(mosquitto* /*m*/, void* ja, int kod) {
    static_cast<VysilacMqtt*>(ja)->pripojeno(kod);
}

void VysilacMqtt::naPotvrzeni(mosquitto* /*m*/, void* ja, int mid) {
    auto* vysilac = static_cast<VysilacMqtt*>(ja);
    const auto v = vysilac->vLetu_.find(mid);
    // The messages of pripojeni bypass the queue and have no entry here, so their confirmations
    // end at this point.
    if (v == vysilac->vLetu_.end()) {
        return;
    }
    const std::lock_guard zamek(vysilac->mutex_);
    vysilac->fronta_.potvrd(v->second);
    vysilac->vLetu_.erase(v);
    if (vysilac->fronta_.prazdna()) {
        vysilac->plna_ = false;
    }
}

// Runs inside mosquitto_loop_read. The "true" message replaces the retained "false" of an earlier
// goodbye or will, and goes ahead of the queue, since odesli runs only after cekej returns.
void VysilacMqtt::pripojeno(int kod) {
    if (kod != 0) {
        kodOdmitnuti_ = kod;
        return;
    }
    pripojeno_ = true;
    pauza_ = limity_.prvniPauza;
    {
        const std::lock_guard zamek(mutex_);
        chyba_.clear();
    }
    const ZpravaVysilani tady = ZpravyZavodu::pripojeni(spojeni_.trat, true);
    mosquitto_publish(klient_, nullptr, tady.tema.c_str(), static_cast<int>(tady.obsah.size()),
                      tady.obsah.data(), QOS, true);
    ohlas(Druh::pripojeno, {});
}

// Drops the client and plans the next attempt. An attempt that never connected only leaves its
// reason in chyba_; a refused login or the loss of a working connection is reported as well.
void VysilacMqtt::ztraceno(int kod, int chybaSystemu) {
    const bool bylPripojen = pripojeno_;
    const bool odmitnuto = kodOdmitnuti_ == 4 || kodOdmitnuti_ == 5;
    const std::string duvod =
        kodOdmitnuti_ != 0 ? popisOdmitnuti(kodOdmitnuti_) : popisChyby(kod, chybaSystemu);
    pripojeno_ = false;
    mosquitto_destroy(klient_);
    klient_ = nullptr;
    // Message ids belong to one client. A leftover entry could match an id of the next client and
    // confirm the wrong message.
    vLetu_.clear();
    {
        const std::lock_guard zamek(mutex_);
        fronta_.odpojeno();
        chyba_ = duvod;
    }
    // With the default limits, attempts that keep failing are 1, 2, 4, 8, 16 and then 30 s apart,
    // as 32 is cut to 30.
    pristiPokus_ = Hodiny::now() + pauza_;
    pauza_ = std::min(pauza_ * 2, limity_.nejdelsiPauza);
    if (odmitnuto) {
        ohlas(Druh::odmitnuto, duvod);
    } else if (bylPripojen) {
        ohlas(Druh::odpojeno, duvod);
    }
}

// As many as the window holds, in the queue's order.
void VysilacMqtt::odesli() {
    const std::lock_guard zamek(mutex_);
    // With a window of 20 and 15 unconfirmed, five more go out; the rest wait for confirmations to
    // make room.
    while (fronta_.vLetu() < limity_.okno) {
        std::optional<FrontaVysilani::Odchozi> o = fronta_.dalsi();
        if (!o) {
            return;
        }
        int mid = 0;
        const int kod = mosquitto_publish(klient_, &mid, o->zprava.tema.c_str(),
                                          static_cast<int>(o->zprava.obsah.size()),
                                          o->zprava.obsah.data(), QOS, o->zprava.trvala);
        if (kod != MOSQ_ERR_SUCCESS) {
            // It stays in flight and goes again with the next connection.
            return;
        }
        // Links the library's id to the queue's number, which naPotvrzeni needs for potvrd().
        vLetu_[mid] = o->cislo;
    }
}

// The old broker is told the program goes, the new one tried at once.
void VysilacMqtt::prevezmiSpojeni() {
    std::optional<Spojeni> nove;
    {
        const std::lock_guard zamek(mutex_);
        // The swap empties noveSpojeni_, so one change is taken over once.
        nove.swap(noveSpojeni_);
        if (nove) {
            fronta_.odpojeno();
        }
    }
    if (!nove) {
        return;
    }
    // Said while spojeni_ still holds the old track, whose topic the goodbye goes to.
    rozluc();
    spojeni_ = std::move(*nove);
    pripojeno_ = false;
    vLetu_.clear();
    pauza_ = limity_.prvniPauza;
    pristiPokus_ = Hodiny::now();
}

// Leaves pripojeno_ and vLetu_ as they are: prevezmiSpojeni resets them itself, and after the call
// in pracuj the thread ends.
void VysilacMqtt::rozluc() {
    if (klient_ == nullptr) {
        return;
    }
    if (pripojeno_) {
        // Sent explicitly, because a broker discards the will after a proper disconnect.
        const ZpravaVysilani odchod = ZpravyZavodu::pripojeni(spojeni_.trat, false);
        mosquitto_publish(klient_, nullptr, odchod.tema.c_str(),
                          static_cast<int>(odchod.obsah.size()), odchod.obsah.data(), QOS, true);
        const auto konec = Hodiny::now() + LOUCENI;
        // Waits only until the data is written, not for a confirmation, and gives up after LOUCENI
        // so that a stuck broker cannot hold the program.
        while (mosquitto_want_write(klient_) && Hodiny::now() < konec) {
            pollfd soubor{mosquitto_socket(klient_), POLLOUT, 0};
            ::poll(&soubor, 1, 50);
            if (mosquitto_loop_write(klient_, 1) != MOSQ_ERR_SUCCESS) {
                break;
            }
        }
        mosquitto_disconnect(klient_);
    }
    mosquitto_destroy(klient_);
    klient_ = nullptr;
}

// Called on the worker thread and without mutex_ held, so the callback may itself call stav() or
// pridej().
void VysilacMqtt::ohlas(Druh druh, const std::string& duvod) {
    if (hlaseni_) {
        hlaseni_({druh, duvod});
    }
}

}  // namespace vorlenta
