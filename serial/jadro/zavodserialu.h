#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace vorlenta {

// A racer's result in one round of a championship (an evening, or a chosen race).
struct VysledekVSerialu {
    std::int64_t jezdec = 0;      // the racer's id (the roster's, or any number that names them)
    std::optional<int> poradi{};  // the final position; none, e.g. for a disqualified racer
    bool diskvalifikovan = false;
    bool nedokoncil = false;
    bool nejrychlejsiKolo = false;     // had the round's fastest lap
    bool nejlepsiKvalifikant = false;  // was the round's best qualifier
};

// One round: every racer with a result in it, once.
struct ZavodSerialu {
    std::vector<VysledekVSerialu> vysledky{};
};

}  // namespace vorlenta
