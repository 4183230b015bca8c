#pragma once

#include <chrono>
#include <cstddef>
#include <vector>

namespace vorlenta::simulator {

// A fault the unit or its line goes through at a moment of the line's time.
struct Porucha {
    enum class Druh {
        vypadek,          // the cable pulled out: silence, and a USB adapter's device disappears
        restartJednotky,  // the unit switched off and on: silence, then a clock from 0
        sum,              // a burst of corrupted bytes in place of the ones due
    };
    Druh druh = Druh::vypadek;
    std::chrono::nanoseconds kdy{0};    // line time from the start of sending
    std::chrono::nanoseconds delka{0};  // vypadek, restartJednotky: how long the line is silent
    std::size_t bajtu = 0;              // sum: how many bytes are corrupted
    bool operator==(const Porucha&) const = default;
};

// How long a unit switched off and on stays silent when no duration is given.
inline constexpr std::chrono::seconds VYCHOZI_DOBA_RESTARTU{2};
// How many bytes a burst corrupts when no count is given.
inline constexpr std::size_t VYCHOZI_DELKA_SUMU = 64;

// The faults in the order of their time, faults of equal time in the given order.
std::vector<Porucha> seradPoruchy(std::vector<Porucha> poruchy);

}  // namespace vorlenta::simulator
