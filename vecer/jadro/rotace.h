#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rozpis.h"

namespace vorlenta {

// The rotation of n entrants on k channels by the formula of rozpis.h.
Rozpis rozpisRotace(int n, int k);

// One entrant's channels still to drive in a rotation made again after a change (a late
// entrant, a withdrawal) while it runs; `odjel` is the heat (counted from the round's start)
// in which the entrant last drove, none before their first drive.
struct PotrebaRotace {
    std::vector<int> kanaly{};  // 1..K, in any order
    std::optional<int> odjel{};
};

// The rest of a rotation: the entrants' missing channels (entrant i of `potreby` is seed i + 1)
// put into the fewest heats there can be, the greatest number of them that any entrant or
// channel still has. Heat by heat, in running order: first everyone who must drive in it for
// the round to end that soon (an entrant or a channel with as many drives left as heats), then
// as many racers as can be, then those with the most channels left, then those who have waited
// longest, then the better seeds; each racer on the lowest channel that allows it. `prvniHeat`
// is the number of heats run before, for the waiting.
Rozpis dokonceniRotace(const std::vector<PotrebaRotace>& potreby, int k, int prvniHeat);

}  // namespace vorlenta
