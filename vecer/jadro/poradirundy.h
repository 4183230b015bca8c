#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "vysledekrozjizdky.h"

namespace vorlenta {

// How a round ranks its racers over its heats. The rules, exactly as computed:
// - body: in each heat a racer with a position p gets the p-th value of the points table (0
//   beyond it); a disqualified racer or one without a position 0. The round ranks by the sum,
//   more first; equal sums by count-back over the heats' positions (more first places, then
//   more second places, ...).
// - kola: the laps over the round's heats, more first; then the lower sum of the counted lap
//   times (a racer with an unknown lap time in a heat has no sum, worse than any), then the
//   better best lap of the round.
// - nejlepsiKolo: the best lap of the round, lower first; then the better second-best lap of the
//   round (the second-lowest of all the racer's laps in the round). A racer without a timed lap
//   comes after every racer with one.
// - finale: the finals in the reverse of their running order (the last run, A, first), in each
//   the racers by their position in it, those without one after; a racer is ranked in the last
//   final they drove. Then the seeded entrants who drove no final, in the seeding order.
// A value missing is worse than any value. Racers equal after every rule share a position and
// the next one counts past them (1, 2, 2, 4); equal racers are listed in the seeding order.
enum class PravidloPoradi { body, kola, nejlepsiKolo, finale };

inline constexpr std::array<PravidloPoradi, 4> VSECHNA_PRAVIDLA = {
    PravidloPoradi::body, PravidloPoradi::kola, PravidloPoradi::nejlepsiKolo,
    PravidloPoradi::finale};

// As the evening file names the rule: "body", "kola", "nejlepsi_kolo", "finale".
std::string_view kodPravidla(PravidloPoradi pravidlo);
std::optional<PravidloPoradi> pravidloZKodu(std::string_view kod);

// The default points per position in a heat.
inline const std::vector<int> VYCHOZI_BODY = {10, 8, 6, 5, 4, 3, 2, 1};

struct RadekPoradi {
    std::int64_t ucastnik = 0;
    int poradi = 0;  // from 1
    int body = 0;    // the rule body: the round's points; 0 for the other rules
    int kola = 0;    // laps over the round's heats
    std::optional<std::int64_t> soucetCasu{};
    std::optional<std::int32_t> nejlepsiKolo{};
    std::optional<std::int32_t> druheKolo{};
    int finale = -1;  // the rule finale: the last final driven (its running order from A = 0)
};

// In ranking order.
using PoradiRundy = std::vector<RadekPoradi>;

// The ranking of a round from its heats' results in running order. `nasazeni` is the round's
// seeding (roster ids, the best first): the order of equal racers and, for the rule finale,
// the entrants who drove no final.
PoradiRundy poradiRundy(PravidloPoradi pravidlo, const std::vector<int>& body,
                        const std::vector<VysledekRozjizdky>& rozjizdky,
                        const std::vector<std::int64_t>& nasazeni);

// The points of a position by the table: 0 without a position or beyond the table.
int bodyZaPoradi(const std::vector<int>& body, std::optional<int> poradi);

}  // namespace vorlenta
