#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dekoder.h"
#include "stavzavodu.h"
#include "zaznamy.h"

namespace vorlenta::test {

// One record the track unit sends: the channel's passing time, tank digit and status digit.
struct Prujezd {
    int kanal = 1;
    std::int64_t cas = 0;
    int nadrz = 7;
    int priznak = 0;
};

// The crossings of channels 1..n in one poll, channel k at `cas + k * rozestup`: the grid over
// the line at once, or a lap of every racer a little apart.
inline std::vector<Prujezd> prujezdyKanalu(int n, std::int64_t cas, std::int64_t rozestup = 0) {
    std::vector<Prujezd> prujezdy;
    for (int k = 1; k <= n; ++k) {
        prujezdy.push_back({k, cas + k * rozestup});
    }
    return prujezdy;
}

// A full poll block of DELKA_CTENI bytes as the unit would send it right after a record ended:
// "\r\n", then the given records in order, then records that repeat what `ulozene` (the
// engine's ZaznamKanalu) already holds for the other channels, in channel order and round
// again, so the block is realistic but reports nothing else. Channels never reported yet
// (passing time 0 in `ulozene`) are left out of the filling, since their first record would be
// news; with nothing to fill with, NUL bytes fill the rest and end the decoding there. The
// block holds 33 whole records and a cut one; records beyond the 33rd are dropped.
inline std::string blokCteni(const std::vector<Prujezd>& prujezdy,
                             const std::array<Zaznam, POCET_KANALU>& ulozene) {
    constexpr std::size_t delkaZaznamu = DELKA_ZAZNAMU + 2;
    std::string blok = "\r\n";
    std::array<bool, POCET_KANALU + 1> uveden{};
    for (const Prujezd& p : prujezdy) {
        if (blok.size() + delkaZaznamu <= DELKA_CTENI) {
            blok += zaznam(p.kanal, p.nadrz, p.priznak, p.cas);
        }
        if (p.kanal >= 1 && p.kanal <= POCET_KANALU) {
            uveden[static_cast<std::size_t>(p.kanal)] = true;
        }
    }
    std::vector<std::string> vypln;
    for (int kanal = 1; kanal <= POCET_KANALU; ++kanal) {
        const Zaznam& z = ulozene[static_cast<std::size_t>(kanal - 1)];
        if (!uveden[static_cast<std::size_t>(kanal)] && z.CasPruchodu != 0) {
            vypln.push_back(zaznam(kanal, z.Nadrz, z.Priznak, z.CasPruchodu));
        }
    }
    for (std::size_t i = 0; !vypln.empty() && blok.size() < DELKA_CTENI; ++i) {
        blok += vypln[i % vypln.size()];
    }
    blok.resize(DELKA_CTENI, '\0');
    return blok;
}

}  // namespace vorlenta::test
