#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "dotazyhistorie.h"
#include "protokol.h"

namespace vorlenta {

// A track record the racer holds.
struct RekordZavodnika {
    std::int32_t delkaDrahy = 0;
    std::int32_t cas = 0;
    std::string zacatek{};  // of the race it was driven in
};

// The racer's place in a season's standings.
struct SezonaZavodnika {
    std::string serial{};
    std::optional<int> poradi{};
    int body = 0;
    int vysledku = 0;  // rounds with a result
    int kol = 0;       // rounds of the season so far
};

// A racer's card: the season's figures when given, the all-time ones (races, wins, the names
// raced under), the best and average lap on every track length and scale, and the track
// records the racer holds.
Protokol kartaZavodnika(const StrankaZavodnika& stranka,
                        const std::vector<RekordZavodnika>& rekordy,
                        const std::vector<SezonaZavodnika>& sezony = {});

}  // namespace vorlenta
