#include "vydavatelstavu.h"

#include <utility>

#include "kodovani.h"
#include "stavjson.h"
#include "textjson.h"

namespace vorlenta {

using Hodiny = std::chrono::steady_clock;

VydavatelStavu::VydavatelStavu(std::chrono::milliseconds rozestup) : rozestup_(rozestup) {
    aktualni_ = sestav(std::make_shared<const SnimekZavodu>());
    vlakno_ = std::thread(&VydavatelStavu::pracuj, this);
}

VydavatelStavu::~VydavatelStavu() {
    {
        std::lock_guard zamek(mutex_);
        konec_ = true;
    }
    novySnimek_.notify_all();
    probud();
    vlakno_.join();
}

void VydavatelStavu::pridej(SnimekPtr snimek) {
    {
        std::lock_guard zamek(mutex_);
        fronta_.push_back(std::move(snimek));
    }
    novySnimek_.notify_one();
}

VydaniPtr VydavatelStavu::aktualni() const {
    std::lock_guard zamek(mutex_);
    return aktualni_;
}

VydaniPtr VydavatelStavu::cekejNaZmenu(std::uint64_t zmena,
                                       std::chrono::milliseconds cekani) const {
    std::unique_lock zamek(mutex_);
    const std::uint64_t probuzeni = probuzeni_;
    novaZmena_.wait_for(zamek, cekani, [&] {
        return aktualni_->zmena != zmena || probuzeni_ != probuzeni || konec_;
    });
    return aktualni_;
}

void VydavatelStavu::probud() {
    {
        std::lock_guard zamek(mutex_);
        ++probuzeni_;
    }
    novaZmena_.notify_all();
}

std::deque<SnimekPtr> VydavatelStavu::vezmi(std::unique_lock<std::mutex>& zamek) {
    std::deque<SnimekPtr> snimky = std::exchange(fronta_, {});
    zamek.unlock();
    for (const SnimekPtr& s : snimky) {
        kola_.pridej(*s);
    }
    return snimky;
}

namespace {

// The state as clients see it, without the snapshot's number, which every poll raises.
std::string obsahStavu(const SnimekZavodu& snimek) {
    JsonZive stav = stavJson(snimek);
    stav["zavod"].erase("cislo");
    return textJson(stav);
}

}  // namespace

// Every snapshot's laps are kept; of a run of snapshots only the newest is served. A change
// that comes sooner than `rozestup_` after the last one waits for the rest of it, and goes out
// as the newest state by then.
void VydavatelStavu::pracuj() {
    Hodiny::time_point odeslano = Hodiny::now() - rozestup_;
    std::unique_lock zamek(mutex_);
    for (;;) {
        novySnimek_.wait(zamek, [&] { return konec_ || !fronta_.empty(); });
        if (konec_) {
            return;
        }
        SnimekPtr snimek = vezmi(zamek).back();
        std::string obsah = obsahStavu(*snimek);
        const bool zmena = obsah != posledniObsah_;
        if (zmena && Hodiny::now() < odeslano + rozestup_) {
            zamek.lock();
            novySnimek_.wait_until(zamek, odeslano + rozestup_, [&] { return konec_; });
            if (konec_) {
                return;
            }
            if (fronta_.empty()) {
                zamek.unlock();
            } else {
                snimek = vezmi(zamek).back();
                obsah = obsahStavu(*snimek);
            }
        }
        if (zmena) {
            posledniObsah_ = std::move(obsah);
            ++zmena_;
            odeslano = Hodiny::now();
        }
        VydaniPtr vydani = sestav(snimek);
        zamek.lock();
        aktualni_ = std::move(vydani);
        if (zmena) {
            novaZmena_.notify_all();
        }
    }
}

VydaniPtr VydavatelStavu::sestav(const SnimekPtr& snimek) {
    auto v = std::make_shared<Vydani>();
    v->zmena = zmena_;
    v->snimek = snimek;
    v->stav = textJson(stavJson(*snimek));
    v->udalost = "id: " + std::to_string(snimek->cislo) + "\ndata: " + v->stav + "\n\n";
    v->kola = textJson(kola_.json());
    if (snimek->faze == FazeZavodu::skoncil) {
        v->vysledky = utf8NaCp1250(snimek->vysledky);
    }
    return v;
}

}  // namespace vorlenta
