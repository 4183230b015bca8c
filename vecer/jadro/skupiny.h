#pragma once

#include <vector>

#include "rozpis.h"

namespace vorlenta {

// The field of one final (or group): its seeded entrants and the places kept for those who
// move up from the final below.
struct PoleFinale {
    int nasazenych = 0;
    int postupujicich = 0;
};

// The fields from the highest (A, the best seeds) down, by the rules of rozpis.h: the fewest
// finals that hold the n entrants, the fields (seeded plus moving up) differing by at most one,
// the bigger the higher. Empty for n = 0.
std::vector<PoleFinale> poleFinale(int n, int k, const VolbyRozpisu& volby);

// Groups or finals of consecutive seeds in running order (the lowest first).
Rozpis rozpisSkupin(int n, int k, const VolbyRozpisu& volby, bool finale);

}  // namespace vorlenta
