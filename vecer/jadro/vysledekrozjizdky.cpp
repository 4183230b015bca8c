/*
 * Derives the lap summary of a racer's result from the lap times alone.
 */
#include "vysledekrozjizdky.h"

#include <algorithm>

namespace vorlenta {

void doplnCasy(VysledekJezdce& vysledek, const std::vector<std::optional<std::int32_t>>& casy) {
    std::vector<std::int32_t> zname;
    std::int64_t soucet = 0;
    bool celySoucet = true;
    for (const auto& cas : casy) {
        if (cas) {
            zname.push_back(*cas);
            soucet += *cas;
        } else {
            celySoucet = false;
        }
    }
    // The laps 5200, none, 4900, 5000 give no sum, 4900 as the best and 5000 as the second-best.
    // With no laps the sum is 0, not none.
    std::sort(zname.begin(), zname.end());
    vysledek.soucetCasu = celySoucet ? std::optional<std::int64_t>(soucet) : std::nullopt;
    vysledek.nejlepsiKolo = zname.empty() ? std::nullopt : std::optional(zname[0]);
    vysledek.druheKolo = zname.size() < 2 ? std::nullopt : std::optional(zname[1]);
}

}  // namespace vorlenta
