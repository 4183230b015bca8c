/*
 * Keeps one queue per priority and hands announcements out most urgent first. pridej() files each
 * by its kind, prujezd() notes the highest lap counted in a row, and dalsi() checks lap calls
 * against that note only when they are taken out, since a call can go stale while it waits.
 */
#include "frontaohlaseni.h"

#include <algorithm>

namespace vorlenta {

namespace {

bool jenNejnovejsi(DruhOhlaseni druh) {
    return druh == DruhOhlaseni::vedeni || druh == DruhOhlaseni::zbyva ||
           druh == DruhOhlaseni::rekord;
}

bool platnyRadek(std::int32_t radek) {
    return radek >= 0 && radek < 8;
}

}  // namespace

void FrontaOhlaseni::pridej(Ohlaseni ohlaseni) {
    auto& rada = cekajici_[static_cast<std::size_t>(priorita(ohlaseni.druh))];
    if (jenNejnovejsi(ohlaseni.druh)) {
        // Only the same kind is removed: a new vedeni leaves a waiting zbyva alone. The newcomer
        // joins at the back and does not inherit the old one's turn.
        std::erase_if(rada, [&](const Ohlaseni& o) { return o.druh == ohlaseni.druh; });
    }
    rada.push_back(std::move(ohlaseni));
}

void FrontaOhlaseni::prujezd(std::int32_t radek, std::int32_t kolo) {
    if (platnyRadek(radek)) {
        auto& posledni = posledniKolo_[static_cast<std::size_t>(radek)];
        posledni = std::max(posledni, kolo);
    }
}

bool FrontaOhlaseni::zastarale(const Ohlaseni& ohlaseni) const {
    // A call for lap 4 is still said while the row stands at 4, and dropped once it reaches 5.
    return ohlaseni.druh == DruhOhlaseni::kolo && platnyRadek(ohlaseni.radek) &&
           posledniKolo_[static_cast<std::size_t>(ohlaseni.radek)] > ohlaseni.kolo;
}

std::optional<Ohlaseni> FrontaOhlaseni::dalsi() {
    for (auto& rada : cekajici_) {
        while (!rada.empty()) {
            Ohlaseni ohlaseni = std::move(rada.front());
            rada.pop_front();
            if (!zastarale(ohlaseni)) {
                return ohlaseni;
            }
            ++zahozenaKola_;
        }
    }
    return std::nullopt;
}

void FrontaOhlaseni::vyprazdni() {
    for (auto& rada : cekajici_) {
        rada.clear();
    }
    // Without this, lap 1 of the next race would count as stale against the old laps.
    posledniKolo_.fill(0);
}

bool FrontaOhlaseni::prazdna() const {
    return std::all_of(cekajici_.begin(), cekajici_.end(),
                       [](const auto& rada) { return rada.empty(); });
}

}  // namespace vorlenta
