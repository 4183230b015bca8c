/*
 * Turns a growing HTTP response into lap stamps. The worker loop in sleduj cuts the received text
 * at blank lines and hands each event's data to zpracujUdalost, which compares lap counts with
 * those in videno_ and appends the new laps to kola_. The mutex covers kola_, which zastav copies
 * out after joining the thread; videno_ and prvni_ are used by the worker alone once it runs.
 */
#include "klientudalosti.h"

#include <chrono>
#include <nlohmann/json.hpp>

#include "klienthttp.h"

namespace vorlenta {
namespace {

double ted() {
    const std::chrono::duration<double, std::milli> ms =
        std::chrono::steady_clock::now().time_since_epoch();
    return ms.count();
}

}  // namespace

// The thread starts here, so vlakno_ must stay the last member: the others are then initialised
// before sleduj reads them.
KlientUdalosti::KlientUdalosti(int port) : port_(port), vlakno_(&KlientUdalosti::sleduj, this) {}

KlientUdalosti::~KlientUdalosti() {
    zastav();
}

std::vector<KlientUdalosti::Kolo> KlientUdalosti::zastav() {
    konec_ = true;
    // The destructor calls this again after an explicit stop, and joining a thread twice would
    // throw.
    if (vlakno_.joinable()) {
        vlakno_.join();
    }
    std::lock_guard zamek(mutex_);
    return kola_;
}

// Each read is stamped when it returns, before anything is parsed; the whole events in it are
// then taken apart.
void KlientUdalosti::sleduj() {
    while (!konec_) {
        test::KlientHttp klient(port_);
        if (!klient.pripojen() || !klient.posli(test::get("/api/udalosti"))) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            continue;
        }
        // The first event is the state as it is when the phone connects: its laps came before.
        prvni_ = true;
        std::size_t zpracovano = 0;
        while (!konec_ && !klient.zavreno()) {
            const std::size_t drive = klient.prijato().size();
            klient.cti([&](const std::string& p) { return p.size() > drive; },
                       std::chrono::milliseconds(200));
            const double cas = ted();
            const std::string& prijato = klient.prijato();
            for (std::size_t konec = prijato.find("\n\n", zpracovano); konec != std::string::npos;
                 konec = prijato.find("\n\n", zpracovano)) {
                const std::size_t data = prijato.find("data: ", zpracovano);
                // An event without data would otherwise pick up the data line of the event after
                // it.
                if (data != std::string::npos && data < konec) {
                    zpracujUdalost(prijato.substr(data + 6, prijato.find('\n', data) - data - 6),
                                   cas);
                }
                zpracovano = konec + 2;
            }
        }
    }
}

void KlientUdalosti::zpracujUdalost(const std::string& data, double ms) {
    const nlohmann::json stav = nlohmann::json::parse(data, nullptr, false);
    // An event left here does not use up prvni_, so the next full state still serves as the
    // baseline.
    if (!stav.is_object() || !stav.contains("zavodnici")) {
        return;
    }
    std::lock_guard zamek(mutex_);
    for (const nlohmann::json& z : stav["zavodnici"]) {
        const int kanal = z.value("kanal", 0);
        const int kola = z.value("kola", 0);
        if (kanal < 1 || kanal > 8) {
            continue;
        }
        // With 3 laps seen and 5 reported, laps 4 and 5 both get this read's stamp.
        for (int kolo = videno_[static_cast<std::size_t>(kanal)] + 1; kolo <= kola && !prvni_;
             ++kolo) {
            kola_.push_back({.kanal = kanal, .kolo = kolo, .ms = ms});
        }
        // A count that falls, as from 7 to 0, lowers the mark too, so later laps are noted again
        // from 1.
        videno_[static_cast<std::size_t>(kanal)] = std::max(kola, 0);
    }
    prvni_ = false;
}

}  // namespace vorlenta
