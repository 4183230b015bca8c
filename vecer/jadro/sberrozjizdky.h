#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "snimekzavodu.h"
#include "vysledekrozjizdky.h"

namespace vorlenta {

// A heat whose race has ended: which heat it was and its results.
struct KonecRozjizdky {
    RozjizdkaVecera rozjizdka{};
    std::int32_t cisloZavodu = 0;
    VysledekRozjizdky vysledek{};
};

// Follows a race's snapshots, live or replayed alike, and gives a heat's results once its race
// has ended: the positions, laps and disqualifications of the last snapshot, the lap times from
// the reports of every lap (a lap the race director added has no time, one taken away drops the
// racer's last), so that the program and a rebuild from the logs compute the same.
class SberRozjizdky {
  public:
    // The heat's results at the first snapshot of its race's end; none before, after, and for
    // a race that is no heat.
    std::optional<KonecRozjizdky> snimek(const SnimekZavodu& snimek);

  private:
    void novyZavod(std::int32_t cisloZavodu);

    std::int32_t cisloZavodu_ = -1;
    bool hotovo_ = false;
    std::array<std::vector<std::optional<std::int32_t>>, POCET_ZAVODNIKU> casy_{};
};

// The results of a heat from the last snapshot of its race and each channel's lap times.
VysledekRozjizdky vysledekZeSnimku(
    const SnimekZavodu& snimek,
    const std::array<std::vector<std::optional<std::int32_t>>, POCET_ZAVODNIKU>& casy);

}  // namespace vorlenta
