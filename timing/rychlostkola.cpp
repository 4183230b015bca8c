/*
 * Works out a lap's scale speed as kilometres over hours, answering lap times of zero or less
 * before the division.
 */
#include "rychlostkola.h"

#include "prevody.h"

namespace vorlenta {

std::int32_t rychlostKola(std::int32_t meritko, std::int32_t delkaDrahy, std::int32_t casKolaMs) {
    if (casKolaMs <= 0) {
        return 0;
    }
    // 32 x 20 gives 640 m, or 0.64 km; over 5000 ms that is about 460.8, cut to 460.
    const std::int32_t metru = saturuj32(std::int64_t{meritko} * std::int64_t{delkaDrahy});
    const float kilometru = static_cast<float>(static_cast<double>(metru) / 1000.0);
    const float hodin = static_cast<float>(static_cast<double>(casKolaMs) / 3600000.0);
    return saturuj32(static_cast<double>(kilometru) / static_cast<double>(hodin));
}

}  // namespace vorlenta
