#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "planrundy.h"
#include "poradirundy.h"
#include "vecer.h"
#include "vysledekrozjizdky.h"

namespace vorlenta {

struct StavRundy {
    // The seeding exists (the entrants' order, or the ranking of the round it comes from), so
    // the heats name the entrants; until then they name seeds only.
    bool nasazena = false;
    std::vector<std::int64_t> nasazeni{};  // roster ids, the best first
    PlanRundy plan{};
    std::optional<PoradiRundy> poradi{};  // once every heat of the plan has been run
};

// A racer in the evening's result.
struct RadekVecera {
    std::int64_t ucastnik = 0;
    int poradi = 0;
    int body = 0;  // soucetBodu: the sum; posledniRunda: the last round's points
    std::vector<std::optional<int>> bodyRund{};  // per round: its points, none without a ranking
};

struct PristiRozjizdka {
    std::size_t runda = 0;      // from 0
    std::size_t rozjizdka = 0;  // from 0, in the round's running order
};

struct StavVecera {
    std::vector<StavRundy> rundy{};
    // posledniRunda: the last round's ranking, once it exists; soucetBodu: the sum over the
    // rounds ranked so far.
    std::vector<RadekVecera> vysledek{};
    bool hotovo = false;  // every round ranked
    std::optional<PristiRozjizdka> pristi{};
};

// The whole evening as a pure function of its file (the entrants now) and the heats run so far
// (per round, in running order; a voided heat is left out and so runs again):
// - a round's entrants are those with odRundy up to it; a withdrawn one drives no heat not yet
//   run;
// - its seeding: the entrants' order for the first round (or nasazeni = 0), else the ranking of
//   the round it names (the one before by default) among its entrants, then those the ranking
//   lacks in the entrants' order; its plan: planRundy (planrundy.h);
// - a round is ranked (poradiRundy, poradirundy.h) once every heat of its plan has been run;
// - the next heat: the first heat not run of the first round not ranked, once it names its
//   entrants;
// - the evening's result: posledniRunda the last round's ranking; soucetBodu each round's points
//   added up (the rule body: the racer's points of the round; the other rules: the points table
//   of the round for the racer's position in its ranking), more first, equal sums by the better
//   position in the latest round where the two differ (a position beats none), then shared.
StavVecera stavVecera(const Vecer& vecer,
                      const std::vector<std::vector<VysledekRozjizdky>>& odjete);

// The points a round gives a racer of its ranking for the evening's sum.
int bodyRundy(const Runda& runda, const RadekPoradi& radek);

}  // namespace vorlenta
