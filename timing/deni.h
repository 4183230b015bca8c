#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "penalizace.h"

namespace vorlenta {

// What happened in a race, as the engine reports it to its host while it takes an input. Views
// follow these reports (and the snapshots the race controller builds after every input); none
// reads the engine's state to find out what changed.
enum class DruhDeni {
    kolo,               // a lap counted
    prujezdBezKola,     // a crossing that counted no lap; duvod says why
    radek,              // a row of the table shows new values
    cil,                // a racer finished
    vyjeti,             // a lap with a leaving of the track (status digit 3)
    palivo,             // a tank flag went up: low fuel or an empty tank
    diskvalifikace,     // a racer was disqualified: by the operator or by the leavings
    navrat,             // a disqualified racer is back in the race
    ulityStart,         // a false start was forgiven: the racer's start crossing is forgotten
    start,              // the start signal
    konecZavodu,        // after the start, no racer is still racing
    preruseni,          // the race director stopped the race (a track call)
    pokracovani,        // the race goes on after a track call
    opravaKola,         // the race director added (pocet +1) or took away (pocet -1) a lap
    penalizace,         // the race director gave a penalty or a warning (see the fields below)
    zruseniPenalizace,  // the race director took a penalty back
    odmitnuti,          // an input of the race director the race refused; text says why
};

enum class DuvodBezKola {
    zadny,
    synchronizace,     // the channel's first record: where the unit's clock stands
    startovniPrujezd,  // the crossing that starts the racer's race (before the start: a false one)
    vCili,             // the racer has finished
    diskvalifikovan,   // the racer is out of the race
    restartJednotky,   // the unit was switched off and on: its time 0 is no crossing
    prerusenZavod,     // the race is stopped by a track call
    kratkeKolo,        // sooner after the racer's last counted crossing than the shortest lap
};

struct Deni {
    DruhDeni druh = DruhDeni::radek;
    std::int64_t t = 0;            // the program's clock of the input
    std::int32_t radek = -1;       // racer row 0..7 (channel radek + 1); -1: the whole race
    std::int32_t casPrujezdu = 0;  // the unit's clock at the crossing, ms

    // kolo and cil: the racer's laps after the crossing; kolo: the lap's number.
    std::int32_t kolo = 0;
    // kolo: the lap time from the unit's clock and the speed; none when the time is unknown
    // (the unit's clock was restarted or went back during the lap).
    std::optional<std::int32_t> casKola{};
    std::optional<std::int32_t> rychlost{};
    // kolo: the position and the gap to the leader as the board shows them after the lap.
    std::int32_t poradi = 0;
    std::string ztrata{};
    bool nejlepsiZavodnika = false;  // kolo: the racer's best lap of this race so far
    bool nejlepsiZavodu = false;     // kolo: the best lap of the whole race so far

    DuvodBezKola duvod = DuvodBezKola::zadny;  // prujezdBezKola
    // vyjeti: the leavings the rules counted in a row after this lap (0 with counting off);
    // palivo: the tank gauge, 2 for low fuel, 1 for an empty tank.
    // penalizace, zruseniPenalizace: the seconds or laps of the penalty (0 for a warning).
    std::int32_t pocet = 0;

    // penalizace and zruseniPenalizace: the penalty's number in the race and its kind; text its
    // reason. odmitnuti: text is the refusal, as the race director reads it.
    std::int32_t cislo = 0;
    DruhPenalizace druhPenalizace = DruhPenalizace::varovani;
    std::string text{};

    bool operator==(const Deni&) const = default;
};

// One line that names the report and its values, for tests and the player's listing:
// "kolo 1 #3 4500 ms 512 km/h 1. - průběžné vedení - nejlepší závodu".
std::string popisDeni(const Deni& deni);
// The name the race's records keep the report under ("vyjeti", "ulity_start", "kratke_kolo",
// ...: the history's events); empty for what they keep elsewhere (laps) or not at all (changed
// rows, the start, crossings that counted nothing for an ordinary reason).
std::string_view kodDeni(const Deni& deni);

}  // namespace vorlenta
