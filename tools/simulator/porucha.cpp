/*
 * Sorts its own copy of the faults by kdy alone; the stable sort keeps equal times in the given
 * order.
 */
#include "porucha.h"

#include <algorithm>

namespace vorlenta::simulator {

std::vector<Porucha> seradPoruchy(std::vector<Porucha> poruchy) {
    std::stable_sort(poruchy.begin(), poruchy.end(),
                     [](const Porucha& a, const Porucha& b) { return a.kdy < b.kdy; });
    return poruchy;
}

}  // namespace vorlenta::simulator
