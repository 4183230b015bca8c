#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formatrozjizdek.h"
#include "poradirundy.h"
#include "typzavodu.h"

namespace vorlenta {

// An entrant of the evening: a racer of the club's roster.
struct Ucastnik {
    std::int64_t id = 0;     // the roster id
    std::string jmeno{};     // may be empty: the roster has it
    int odRundy = 1;         // a late entrant takes part from this round on (1 = the first)
    bool odstoupil = false;  // withdrawn: drives no heat not yet run
};

// One round of the evening's program.
struct Runda {
    TypZavodu typ = TypZavodu::naKola;
    int kol = 0;               // a race over laps: its laps
    std::int64_t delkaMs = 0;  // against the clock (and a practice that ends): its length
    FormatRozjizdek format = FormatRozjizdek::najednou;
    int postup = 0;         // finale: the racers who move up from each lower final
    int nejvyseFinale = 0;  // finale: at most this many finals, 0 = as many as all need
    PravidloPoradi poradi = PravidloPoradi::body;
    std::vector<int> body = VYCHOZI_BODY;  // points per position
    // The round whose ranking seeds this one (1 = the first round); 0 = the entrants' order.
    // Default: the round before, the entrants' order for the first.
    int nasazeni = -1;
};

// The evening's result.
enum class VysledekVecera {
    posledniRunda,  // the last round's ranking
    soucetBodu,     // the sum of the rounds' points
};

// As the evening file names it: "posledni_runda", "soucet_bodu".
std::string_view kodVysledku(VysledekVecera vysledek);

struct Vecer {
    std::string nazev{};
    std::string datum{};                // "YYYY-MM-DD"
    int kanalu = 4;                     // the channels in use: 1..K
    std::vector<Ucastnik> ucastnici{};  // in the entrants' order (the first round's seeding)
    std::vector<Runda> rundy{};
    VysledekVecera vysledek = VysledekVecera::posledniRunda;
    int odpocetS = 0;  // the countdown before each heat, 0 = none
};

// The round (from 0) whose ranking seeds round r; none for the entrants' order.
std::optional<std::size_t> rundaNasazeni(const Vecer& vecer, std::size_t r);

}  // namespace vorlenta
