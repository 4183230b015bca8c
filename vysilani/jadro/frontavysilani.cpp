#include "frontavysilani.h"

#include <algorithm>
#include <iterator>

namespace vorlenta {

FrontaVysilani::FrontaVysilani(std::size_t limit) : limit_(std::max<std::size_t>(limit, 1)) {}

std::size_t FrontaVysilani::pridej(ZpravaVysilani zprava) {
    if (zprava.trvala) {
        std::string tema = zprava.tema;
        trvale_.insert_or_assign(std::move(tema), std::move(zprava));
        return 0;
    }
    std::size_t vypadlo = 0;
    // The oldest that waits goes; one in flight may be at the broker already.
    if (rada_.size() >= limit_ && rada_.size() > odeslanych_) {
        rada_.erase(rada_.begin() + static_cast<std::ptrdiff_t>(odeslanych_));
        ++zahozeno_;
        vypadlo = 1;
    }
    rada_.push_back({++posledniCislo_, std::move(zprava)});
    return vypadlo;
}

std::optional<FrontaVysilani::Odchozi> FrontaVysilani::dalsi() {
    if (odeslanych_ < rada_.size()) {
        const Polozka& p = rada_[odeslanych_++];
        return Odchozi{p.cislo, p.zprava};
    }
    return dalsiTrvala();
}

std::optional<FrontaVysilani::Odchozi> FrontaVysilani::dalsiTrvala() {
    if (trvale_.empty()) {
        return std::nullopt;
    }
    auto prvni = trvale_.begin();
    Odchozi odchozi{++posledniCislo_, std::move(prvni->second)};
    trvale_.erase(prvni);
    trvaleVLetu_.emplace(odchozi.cislo, odchozi.zprava);
    return odchozi;
}

void FrontaVysilani::potvrd(std::uint64_t cislo) {
    if (trvaleVLetu_.erase(cislo) > 0) {
        return;
    }
    const auto v =
        std::find_if(rada_.begin(), rada_.begin() + static_cast<std::ptrdiff_t>(odeslanych_),
                     [cislo](const Polozka& p) { return p.cislo == cislo; });
    if (v != rada_.begin() + static_cast<std::ptrdiff_t>(odeslanych_)) {
        rada_.erase(v);
        --odeslanych_;
    }
}

void FrontaVysilani::odpojeno() {
    odeslanych_ = 0;
    // A retained message in flight goes again unless a newer one of its topic waits: the newest
    // first, so that of two in flight the older stays behind.
    for (auto v = trvaleVLetu_.rbegin(); v != trvaleVLetu_.rend(); ++v) {
        std::string tema = v->second.tema;
        trvale_.try_emplace(std::move(tema), std::move(v->second));
    }
    trvaleVLetu_.clear();
}

std::size_t FrontaVysilani::cekajicich() const {
    return rada_.size() + trvale_.size();
}

}  // namespace vorlenta
