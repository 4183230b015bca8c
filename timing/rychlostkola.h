#pragma once

#include <cstdint>

namespace vorlenta {

// Average speed of a lap in km/h at full scale, truncated: the scale denominator times the
// track length in metres over the lap time in ms. The intermediate single-precision rounding is
// kept so that the figures match the ones racers have always seen (5000 ms on 32 x 20 m: 460).
// A lap time that is not positive has no speed; it gives 0.
std::int32_t rychlostKola(std::int32_t meritko, std::int32_t delkaDrahy, std::int32_t casKolaMs);

}  // namespace vorlenta
