#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "deni.h"
#include "identitazavodnika.h"
#include "prehledvecera.h"
#include "rozjizdkavecera.h"
#include "stavzavodu.h"
#include "typzavodu.h"

namespace vorlenta {

class Nastaveni;
class Zavod;

// Where a race stands, as every view shows it.
enum class FazeZavodu {
    ceka,     // before "Start závodu ..." and after a restart
    odpocet,  // the start sequence runs; the start signal has not come yet
    bezi,     // the start was given and a racer is still racing
    skoncil,  // the start was given and no racer is still racing
};

// The phase as the live page's API and whoever builds on the feed name it: "ceka", "odpocet",
// "bezi", "skoncil".
std::string_view kodFaze(FazeZavodu faze);

// One racer row, in numbers where the board shows numbers.
struct ZavodnikSnimku {
    std::int32_t kanal = 0;   // 1..8
    std::string jmeno;        // empty: no racer in this row
    std::int32_t poradi = 0;  // 0 before the first lap, while out of the race and at "GO"
    std::int32_t kola = 0;
    std::optional<std::int32_t> posledniKolo;  // ms; none before the first lap or when unknown
    std::optional<std::int32_t> rychlost;      // km/h of the last lap
    std::optional<std::int32_t> nejlepsiKolo;  // ms
    std::optional<std::int32_t> maxRychlost;   // km/h
    std::string ztrata;                        // the gap cell as the board shows it
    std::int32_t nadrz = 0;                    // the gauge 1..8
    std::int32_t prapor = 1;                   // the flag code 0..7 (see PRAPOR_*)
    bool diskvalifikovan = false;
    bool vCili = false;
    bool odstartovan = false;  // the racer has crossed the line since the start sequence began
    bool opraven = false;      // the race director corrected the racer's laps
    // The race director's penalties not taken back: the seconds added at the finish, the laps
    // taken, the warnings.
    std::int32_t penalizaceMs = 0;
    std::int32_t penalizaceKol = 0;
    std::int32_t varovani = 0;
    // Who drives the channel as the club's roster knows them, from the race's settings; empty
    // when the name is all the race knows.
    IdentitaZavodnika identita{};

    bool operator==(const ZavodnikSnimku&) const = default;
};

// The whole race after one input, as a value: views keep it as long as they like and never
// reach into the engine. It carries what happened during that input, in order.
struct SnimekZavodu {
    std::uint64_t cislo = 0;       // inputs handed to the race in this run: the log's sequence
    std::int32_t cisloZavodu = 0;  // the race's number in this run, 1 from the first start
    FazeZavodu faze = FazeZavodu::ceka;
    TypZavodu typ = TypZavodu::naKola;  // the kind of session, as the settings of its start set it
    std::int32_t pocetKol = 0;          // the laps of the race, from the settings in force
    std::int64_t delkaMs = 0;           // a session against the clock: its length; 0 for the others
    std::int64_t zbyvaMs = 0;    // the time left as the title counts it down; 0 once it is up
    bool prerusen = false;       // the race director's track call: the race stands
    std::int64_t casZavodu = 0;  // ms, the race clock as the title shows it
    bool casBezi = false;        // the race clock runs (between the first crossing and finish)
    std::string titulek;         // the scoreboard's title; empty before the race view
    Tabulka tabulka{};           // the board's texts
    std::array<ZavodnikSnimku, POCET_ZAVODNIKU> zavodnici{};
    std::string vysledky;  // the results file's text (UTF-8, CR LF)
    // The winner's total time as the results file has it, ms: the race clock, with the winner's
    // time penalty where the race had one (Zavod::casVysledku).
    std::int64_t casVysledku = 0;
    // Every penalty and warning of this race, by its number, those taken back marked.
    std::vector<UdelenaPenalizace> penalizace;
    // The heat of a club evening the race is, from the settings of its start; none for a race
    // of its own.
    SdilenaRozjizdka rozjizdka{};
    // The club evening open in the program, its next heat and its round's ranking; none without
    // one, and in a replay.
    PrehledVeceraPtr vecer{};
    std::vector<Deni> deni;  // what happened during the input, in order

    // The racer rows with a racer, in board order (position, then row).
    std::vector<const ZavodnikSnimku*> poradiZavodniku() const;
};

using SnimekPtr = std::shared_ptr<const SnimekZavodu>;

// What the controller knows of the race beyond the engine's state; a replay reads the same from
// the log.
struct OkolnostiSnimku {
    std::uint64_t cislo = 0;
    std::int32_t cisloZavodu = 0;
    bool zahajen = false;  // the start sequence has begun
    std::string titulek;
};

// The snapshot of the race as the engine leaves it after an input.
SnimekZavodu sestavSnimek(const Zavod& zavod, const Nastaveni& nastaveni,
                          const OkolnostiSnimku& okolnosti, std::vector<Deni> deni);

}  // namespace vorlenta
