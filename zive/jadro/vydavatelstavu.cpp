#include "vydavatelstavu.h"

#include <algorithm>
#include <utility>

#include "kodovani.h"
#include "textjson.h"

namespace vorlenta {

using Hodiny = std::chrono::steady_clock;

VydavatelStavu::VydavatelStavu(std::chrono::milliseconds rozestup) : rozestup_(rozestup) {
    JsonZive obsah;
    aktualni_ = sestav(std::make_shared<const SnimekZavodu>(), obsah);
    vlakno_ = std::thread(&VydavatelStavu::pracuj, this);
}

VydavatelStavu::~VydavatelStavu() {
    {
        std::lock_guard zamek(mutex_);
        konec_ = true;
    }
    novySnimek_.notify_all();
    novaZmena_.notify_all();
    vlakno_.join();
}

void VydavatelStavu::pridej(SnimekPtr snimek) {
    {
        std::lock_guard zamek(mutex_);
        fronta_.push_back(std::move(snimek));
    }
    novySnimek_.notify_one();
}

void VydavatelStavu::odebirej(Odber odber) {
    std::lock_guard zamek(mutexOdberu_);
    odber_ = std::move(odber);
}

VydaniPtr VydavatelStavu::aktualni() const {
    std::lock_guard zamek(mutex_);
    return aktualni_;
}

VydaniPtr VydavatelStavu::cekejNaZmenu(std::uint64_t zmena,
                                       std::chrono::milliseconds cekani) const {
    std::unique_lock zamek(mutex_);
    novaZmena_.wait_for(zamek, cekani, [&] { return aktualni_->zmena != zmena || konec_; });
    return aktualni_;
}

std::deque<SnimekPtr> VydavatelStavu::vezmi(std::unique_lock<std::mutex>& zamek) {
    std::deque<SnimekPtr> snimky = std::exchange(fronta_, {});
    zamek.unlock();
    return snimky;
}

// Whether a snapshot waiting in the queue reports anything (a lap, a finish, a track call):
// that ends the wait of a clock tick at once.
bool VydavatelStavu::cekaUdalost() const {
    return std::any_of(fronta_.begin(), fronta_.end(),
                       [](const SnimekPtr& s) { return !s->deni.empty(); });
}

// Of a run of snapshots only the newest is served. A change with a report of the feed goes out
// at once; a change without one (the race clock's tick) that comes sooner than `rozestup_`
// after the last change waits for the rest of it, or for the next report, and goes out as the
// newest state by then.
void VydavatelStavu::pracuj() {
    Hodiny::time_point odeslano = Hodiny::now() - rozestup_;
    std::unique_lock zamek(mutex_);
    for (;;) {
        novySnimek_.wait(zamek, [&] { return konec_ || !fronta_.empty(); });
        if (konec_) {
            return;
        }
        const bool udalost = cekaUdalost();
        SnimekPtr snimek = vezmi(zamek).back();
        if (!udalost && Hodiny::now() < odeslano + rozestup_) {
            zamek.lock();
            novySnimek_.wait_until(zamek, odeslano + rozestup_,
                                   [&] { return konec_ || cekaUdalost(); });
            if (konec_) {
                return;
            }
            if (fronta_.empty()) {
                zamek.unlock();
            } else {
                snimek = vezmi(zamek).back();
            }
        }
        JsonZive obsah;
        std::shared_ptr<Vydani> vydani = sestav(snimek, obsah);
        const bool zmena = obsah != posledniObsah_;
        if (zmena) {
            posledniObsah_ = std::move(obsah);
            ++zmena_;
            odeslano = Hodiny::now();
        }
        vydani->zmena = zmena_;
        zamek.lock();
        aktualni_ = vydani;
        zamek.unlock();
        if (zmena) {
            novaZmena_.notify_all();
            std::lock_guard odber(mutexOdberu_);
            if (odber_) {
                odber_(vydani);
            }
        }
        zamek.lock();
    }
}

// The state is made once: its text with the snapshot's number, and in `obsah` without the
// number, to tell a change from a mere poll, which raises the number and nothing else.
std::shared_ptr<Vydani> VydavatelStavu::sestav(const SnimekPtr& snimek, JsonZive& obsah) {
    obsah = stavJson(*snimek);
    auto v = std::make_shared<Vydani>();
    v->snimek = snimek;
    v->stav = textJson(obsah);
    v->udalost = "id: " + std::to_string(snimek->cislo) + "\ndata: " + v->stav + "\n\n";
    if (snimek->faze == FazeZavodu::skoncil) {
        v->vysledky = utf8NaCp1250(snimek->vysledky);
    }
    obsah["zavod"].erase("cislo");
    return v;
}

}  // namespace vorlenta
