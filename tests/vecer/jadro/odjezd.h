#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "planrundy.h"
#include "vysledekrozjizdky.h"

namespace vorlenta::test {

// A heat run as the plan has it: the racers finish in the order of `pred` (a racer that
// ranks before another finishes ahead), with laps and times to match.
inline VysledekRozjizdky odjed(const RozjizdkaRundy& heat,
                               const std::function<bool(std::int64_t, std::int64_t)>& pred) {
    VysledekRozjizdky v{heat.finale, {}};
    std::vector<std::int64_t> poradi;
    for (const MistoRozjizdky& m : heat.mista) {
        if (m.ucastnik) {
            v.jezdci.push_back({*m.ucastnik, m.kanal});
            poradi.push_back(*m.ucastnik);
        }
    }
    std::sort(poradi.begin(), poradi.end(), pred);
    for (VysledekJezdce& j : v.jezdci) {
        const auto p = std::find(poradi.begin(), poradi.end(), j.ucastnik) - poradi.begin();
        j.poradi = static_cast<int>(p) + 1;
        j.kola = 20 - static_cast<int>(p);
        j.soucetCasu = 60000;
        j.nejlepsiKolo = 4000 + static_cast<std::int32_t>(p) * 100;
        j.druheKolo = *j.nejlepsiKolo + 50;
    }
    return v;
}

// The lower roster id finishes ahead.
inline bool nizsiVpredu(std::int64_t a, std::int64_t b) {
    return a < b;
}

inline std::vector<std::int64_t> ucastnici(int n, std::int64_t prvni = 101) {
    std::vector<std::int64_t> ids;
    for (int i = 0; i < n; ++i) {
        ids.push_back(prvni + i);
    }
    return ids;
}

}  // namespace vorlenta::test
