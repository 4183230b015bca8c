#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "stavzavodu.h"

namespace vorlenta {

inline constexpr int DELKA_ZAZNAMU = 17;
inline constexpr int DELKA_CTENI = 636;
inline constexpr int KONEC_CISLA_ZAZNAMU = 608;

// A record whose passing time differs from the channel's record before it.
struct Prechod {
    std::int32_t kanal = 0;  // 1..32
    Zaznam zaznam;
    // The time field read 0: the unit reports no crossing yet (stored as 1 all the same).
    bool nulovyCas = false;
    bool operator==(const Prechod&) const = default;
};

// One record of DELKA_ZAZNAMU characters as a poll stores it: its channel, the decoded fields
// and whether its time field read 0; none when the channel number lies outside 1..32.
std::optional<Prechod> dekodujZaznam(std::string_view zaznam);

struct DekodovanyBlok {
    std::vector<Prechod> prechody;  // in block order
    bool chybnaData = false;        // a bad channel number ended the decoding early
};

// Decodes one poll block into the channel records. PrijataData gets the text from the first
// "\r\n" on; the fragment before it belongs to a record cut by the start of the block.
DekodovanyBlok dekodujBlok(std::string_view blok, std::array<Zaznam, POCET_KANALU>& zaznamy,
                           std::string& prijataData);

}  // namespace vorlenta
