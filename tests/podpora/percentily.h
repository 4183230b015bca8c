#pragma once

// The figures the benchmarks and measurements print.

#include <algorithm>
#include <cmath>
#include <vector>

namespace vorlenta::test {

// The value below which the share `podil` (0 to 1) of the values lies, linear between the two
// closest ranks; 0 when there are none.
inline double percentil(std::vector<double> hodnoty, double podil) {
    if (hodnoty.empty()) {
        return 0;
    }
    std::sort(hodnoty.begin(), hodnoty.end());
    const double poloha = podil * static_cast<double>(hodnoty.size() - 1);
    const auto dolni = static_cast<std::size_t>(std::floor(poloha));
    const std::size_t horni = std::min(dolni + 1, hodnoty.size() - 1);
    return hodnoty[dolni] + (hodnoty[horni] - hodnoty[dolni]) * (poloha - std::floor(poloha));
}

}  // namespace vorlenta::test
