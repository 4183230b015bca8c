#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formatrozjizdek.h"
#include "poradirundy.h"
#include "typzavodu.h"
#include "vysledekrozjizdky.h"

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

// A heat that was run, as the evening keeps it: the race it was (its log's file name and its
// number in that log's run) and its results.
struct OdjetaRozjizdka {
    std::size_t runda = 0;  // from 0
    std::string zaznam{};
    std::int32_t cisloZavodu = 0;
    VysledekRozjizdky vysledek{};
};

// A heat that was run and then voided: it counts no more and runs again. The reason is kept.
struct ZrusenaVeVeceru {
    std::size_t runda = 0;  // from 0
    std::string zaznam{};
    std::int32_t cisloZavodu = 0;
    std::string duvod{};
};

// Two racers of a heat not yet run change channels: the heat by its place in its round's plan
// (from 0). It holds while that heat is not run and names both; a heat run keeps the channels
// it was run with.
struct VymenaKanalu {
    std::size_t runda = 0;      // from 0
    std::size_t rozjizdka = 0;  // from 0, in the round's running order
    std::int64_t a = 0;         // roster ids
    std::int64_t b = 0;
};

struct Vecer {
    // Tells this evening's heats in the race logs from those of any other; made when the evening
    // is made, never changed, and new for a copy.
    std::string klic{};
    std::string nazev{};
    std::string datum{};                // "YYYY-MM-DD"
    int kanalu = 4;                     // the channels in use: 1..K
    std::vector<Ucastnik> ucastnici{};  // in the entrants' order (the first round's seeding)
    std::vector<Runda> rundy{};
    VysledekVecera vysledek = VysledekVecera::posledniRunda;
    int odpocetS = 0;  // the countdown before each heat, 0 = none
    // The evening as it runs: the heats run, in the order they were run, and those voided.
    std::vector<OdjetaRozjizdka> odjete{};
    std::vector<ZrusenaVeVeceru> zrusene{};
    std::vector<VymenaKanalu> vymeny{};
};

// The heats run of each round in their running order, as stavVecera takes them.
std::vector<std::vector<VysledekRozjizdky>> odjeteRund(const Vecer& vecer);

// The entrant of a roster id; null for none.
const Ucastnik* ucastnik(const Vecer& vecer, std::int64_t id);

// The round (from 0) whose ranking seeds round r; none for the entrants' order.
std::optional<std::size_t> rundaNasazeni(const Vecer& vecer, std::size_t r);

}  // namespace vorlenta
