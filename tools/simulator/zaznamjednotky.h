#pragma once

#include <cstdint>
#include <string>

namespace vorlenta::simulator {

inline constexpr int POCET_KANALU_JEDNOTKY = 32;
inline constexpr std::size_t DELKA_ZAZNAMU_NA_LINCE = 19;  // 17 characters and CR LF
// The time field has ten digits; the unit's clock runs on past it and the field shows the
// lower ten digits.
inline constexpr std::int64_t ROZSAH_CASU = 10'000'000'000;

// What the unit reports for one channel: the latest crossing, or time 0 while there was none.
struct StavKanalu {
    std::int64_t cas = 0;
    int nadrz = 0;
    int priznak = 0;
    bool operator==(const StavKanalu&) const = default;
};

// The record as it goes on the line: two-digit channel, tank digit, status digit, three unused
// characters "000", ten-digit passing time, CR LF.
std::string zakodujZaznam(int kanal, const StavKanalu& stav);

}  // namespace vorlenta::simulator
