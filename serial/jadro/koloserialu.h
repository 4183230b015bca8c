#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "zavodserialu.h"

namespace vorlenta {

// A racer's row of one race of a round, as the history keeps it.
struct VysledekZavoduKola {
    std::int64_t jezdec = 0;      // the roster's id of the racer
    std::optional<int> poradi{};  // the final position; none
    bool diskvalifikovan = false;
    bool vCili = false;                          // finished (the chequered flag)
    std::optional<std::int32_t> nejlepsiKolo{};  // ms
};

// One race of a round, its rows in channel order.
struct ZavodKola {
    bool kvalifikace = false;  // a qualifying session
    std::vector<VysledekZavoduKola> vysledky{};
};

// A round's result per racer from its races in running order, exactly as computed:
// - a racer is ranked by the last race of the round they drove (an evening's final A, run
//   last, decides over final B before it, and any race over a qualifying session); of two rows
//   of one racer in one race the better position counts;
// - the round's positions go through the races from the last to the first: in each, the racers
//   it decides by their position there; a racer it decides without a position (disqualified)
//   has none in the round. Equal positions in a race stay equal in the round;
// - a racer disqualified, or not finished (no chequered flag), in their deciding race is so in
//   the round;
// - the fastest lap: every racer whose best lap equals the best of every race of the round;
// - the best qualifier: every racer whose best lap equals the best of the round's qualifying
//   sessions.
// Racers are listed in the order they are ranked, those without a position after them.
ZavodSerialu vysledkyKola(const std::vector<ZavodKola>& zavody);

}  // namespace vorlenta
