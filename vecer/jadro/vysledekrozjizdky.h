#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace vorlenta {

// A racer's plain result of one heat, as its race gives it (the results of the race engine or
// of the race log's replay).
struct VysledekJezdce {
    std::int64_t ucastnik = 0;    // the entrant's roster id
    int kanal = 0;                // 1..8
    std::optional<int> poradi{};  // the final position in the heat; none (e.g. disqualified)
    bool diskvalifikovan = false;
    int kola = 0;
    // The sum of the counted lap times in ms; none when a lap's time is unknown.
    std::optional<std::int64_t> soucetCasu{};
    std::optional<std::int32_t> nejlepsiKolo{};  // ms
    std::optional<std::int32_t> druheKolo{};     // the second-best lap, ms
};

// The results of one heat that was run.
struct VysledekRozjizdky {
    int finale = -1;  // a final: 0 = A, 1 = B, ...
    std::vector<VysledekJezdce> jezdci{};
};

// The sum, the best and the second-best of a racer's lap times (ms; none for a lap whose time
// is unknown, which leaves the sum unknown), into the result.
void doplnCasy(VysledekJezdce& vysledek, const std::vector<std::optional<std::int32_t>>& casy);

}  // namespace vorlenta
