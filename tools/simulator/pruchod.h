#pragma once

#include <cstdint>

namespace vorlenta::simulator {

// A car's crossing of the timing line as the track unit reports it afterwards.
struct Pruchod {
    std::int64_t cas = 0;  // the unit's clock, ms
    int kanal = 0;         // 1..32
    int nadrz = 0;         // tank digit, 7 full .. 0 empty
    int priznak = 0;       // status digit, 3 = the car left the track during this lap
    bool operator==(const Pruchod&) const = default;
};

}  // namespace vorlenta::simulator
