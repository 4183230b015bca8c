#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "bodovaniserialu.h"

namespace vorlenta {

// A race as a championship names it: by its race log and its number in that log's run. The
// history writes a race anew (and a rebuild from the logs adds it again) under another id, but
// under the same key, so a round keeps its races whatever the history does with them.
struct KlicZavodu {
    std::string zaznam{};
    int cislo = 0;

    auto operator<=>(const KlicZavodu&) const = default;
};

// One round of a championship: a group of races in running order (an evening's heats and
// finals, or a single race), scored as one result per racer (see koloserialu.h).
struct KoloSerialu {
    std::string nazev{};  // as the standings head the round; empty: "1.", "2.", ...
    std::vector<KlicZavodu> zavody{};

    bool operator==(const KoloSerialu&) const = default;
};

// A championship as the club defines it. Only this is kept: the standings are computed from
// the rounds' results each time they are shown.
struct DefiniceSerialu {
    std::int64_t id = 0;  // in the club's database; 0 until stored
    std::string nazev{};
    std::string sezona{};
    std::vector<KoloSerialu> kola{};
    BodovaniSerialu bodovani{};
    std::map<std::int64_t, std::string> tridy{};  // a racer's roster id -> class; none: no classes
    int tymNejlepsich = 2;                        // a team scores its best K racers each round

    bool operator==(const DefiniceSerialu&) const = default;
};

// The ready points systems and the club's own, in the order the window offers them.
enum class PredvolbaBodu { body10, body25, porazenychPlusJedna, vlastni };

// Its Czech name: "10-8-6-5-4-3-2-1", "25-18-15-12-10-8-6-4-2-1", "Poražení + 1", "Vlastní".
std::string nazevPredvolby(PredvolbaBodu predvolba);
// The preset a points system is, or vlastni.
PredvolbaBodu predvolbaBodovani(const BodovaniSerialu& bodovani);
// The system with the preset's table and kind; its bonuses, drops and minimum kept.
BodovaniSerialu sPredvolbou(BodovaniSerialu bodovani, PredvolbaBodu predvolba);

// A round's heading: its name, or its number and a dot.
std::string nazevKola(const DefiniceSerialu& definice, std::size_t kolo);

// Why a definition cannot be kept, in Czech; empty when it can: a name, a table of 1 to 100
// values of 0 to 1000, bonuses and points of 0 to 1000, drops and minimum of 0 to 999, a team
// of 1 to 8 racers, classes with a name.
std::string chybaDefinice(const DefiniceSerialu& definice);

}  // namespace vorlenta
