#pragma once

#include <string>

namespace vorlenta {

// The grammatical gender the voice needs for a position ("druhý", "druhá"); unknown: guessed
// from the name as before.
enum class RodZavodnika { neuveden, muzsky, zensky };

// The racer of a channel as the club's roster knows them, chosen for one race. The race log
// carries it beside the race's settings and the race feed gives it out with each racer; the
// engine never reads it. Every field may be empty: a channel whose name comes from the
// settings file alone has no identity.
struct IdentitaZavodnika {
    std::string klic{};        // the roster entry's key, unique across club databases
    std::string zkratka{};     // a shorter name for the board; empty: the name
    std::string vyslovnost{};  // how the voice says the name (espeak-ng); empty: as written
    RodZavodnika rod = RodZavodnika::neuveden;
    std::string barva{};  // the racer's colour, "#rrggbb"; empty: none
    std::string fotka{};  // a picture file for the live page; empty: none

    bool operator==(const IdentitaZavodnika&) const = default;
    bool prazdna() const { return *this == IdentitaZavodnika{}; }
};

}  // namespace vorlenta
