#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "identitazavodnika.h"

namespace vorlenta {

// A car of a racer: its name, the channel its decoder uses, the scale and a picture.
struct AutoZavodnika {
    std::int64_t id = 0;  // 0: not stored yet
    std::string nazev{};
    std::optional<std::int32_t> kanal{};    // 1..8
    std::optional<std::int32_t> meritko{};  // the scale's denominator
    std::string obrazek{};                  // the picture's bytes (any format Qt reads)

    bool operator==(const AutoZavodnika&) const = default;
};

// A racer of the club's roster, as the roster keeps them.
struct ZavodnikKlubu {
    std::int64_t id = 0;       // 0: not stored yet
    std::string klic{};        // unique across club databases; the race log names the racer by it
    std::string jmeno{};       // as the board and the results show it
    std::string zkratka{};     // a shorter name for the board; empty: the name
    std::string vyslovnost{};  // how the voice says the name; empty: as written
    RodZavodnika rod = RodZavodnika::neuveden;
    std::string tym{};
    std::string barva{};  // "#rrggbb"; empty: none
    std::string logo{};   // a BMP of at most 150 x 100 pixels, as the board takes it; empty: none
    std::string fotka{};  // a picture for the live page (JPEG or PNG); empty: none
    std::string poznamka{};
    bool aktivni = true;      // an archived racer is kept with the history, offered no more
    std::int32_t zavodu = 0;  // races in the history (read only)
    std::vector<AutoZavodnika> auta{};

    bool operator==(const ZavodnikKlubu&) const = default;
};

}  // namespace vorlenta
