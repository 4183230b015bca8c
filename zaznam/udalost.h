#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "nastavenizavodu.h"
#include "penalizace.h"
#include "stavzavodu.h"

namespace vorlenta {

// Every input the engine gets, in the order it got it. A log of these replays to the same table.
enum class DruhUdalosti {
    nastaveni,          // the settings in force at a Start or Restart: INI text and the race's own
    restart,            // the restart reset of the race state
    cteni,              // one poll of the track unit
    start,              // the start was given
    tabule,             // the scoreboard reached full screen
    ulityStart,         // the false-start question of a channel was answered Yes
    akce,               // a click of an action button
    hodiny,             // a tick of the race clock timer
    konec,              // the program ends
    preruseni,          // the race director's track call (version 3 on)
    pokracovani,        // the race goes on after a track call (version 3 on)
    opravaKola,         // a lap added to or taken from a racer (version 3 on)
    penalizace,         // a penalty or a warning of the race director (version 6 on)
    zruseniPenalizace,  // a penalty taken back by its number (version 6 on)
    // Not an input: the answer to the question of the short poll on the line before. The poll
    // is written before the engine takes it, the answer once it is given; the reader hands
    // the two on as one poll.
    odpoved,
};

struct Udalost {
    DruhUdalosti druh = DruhUdalosti::konec;
    std::int64_t t = 0;  // the program's clock, ms
    std::string ini{};   // nastaveni: the INI text (UTF-8)
    // nastaveni: the kind of session, its length and the shortest lap; a log without them (any
    // log before version 3) races over laps with every crossing counted. Whether laps count only
    // after the start is the log's version (4 on), never a field of the line.
    NastaveniZavodu zavod{};
    // nastaveni: the line is read as the bytes arrive (fast reading); absent in older logs.
    bool rychleCteni = false;
    // nastaveni that begins a race: the race's number in its run of the program. Absent on the
    // settings a race takes while it runs, and in logs written before the program wrote it
    // (PocitadloZavodu counts the starts there).
    std::optional<std::int32_t> cisloZavodu{};
    std::string data{};  // cteni: the bytes read, at most 636
    // cteni shorter than 636 bytes, and odpoved: the answer to the question whether to go on.
    std::optional<bool> odpoved{};
    std::int32_t kanal = 0;   // ulityStart, opravaKola: 1..8
    std::int32_t id = 0;      // akce: 3100..3115
    std::int32_t pocet = 0;   // opravaKola: +1 or -1
    Penalizace penalizace{};  // penalizace: as the race director gave it
    std::int32_t cislo = 0;   // zruseniPenalizace: the penalty's number in its race
    // An input of the race director given from afar: who gave it ("tablet: Petr", "jezdec 2").
    // Empty for what came from the keyboard, the board and every older log; never read by the
    // engine, so a replay goes the same either way.
    std::string kdo{};

    bool operator==(const Udalost&) const = default;
};

// The name of a kind in the log ("nastaveni", "ulity_start", ...).
std::string_view nazevUdalosti(DruhUdalosti druh);
std::optional<DruhUdalosti> druhUdalosti(std::string_view nazev);

}  // namespace vorlenta
