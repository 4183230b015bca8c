#pragma once

#include <cstdint>

namespace vorlenta {

// What a race is beyond the settings files: the shortest lap that counts. The race log carries
// it with the settings of every start; a log without it counts every crossing, as it always did.
struct NastaveniZavodu {
    // A crossing sooner than this after the racer's last counted one counts no lap; 0 = off.
    std::int32_t nejkratsiKoloMs = 0;

    bool operator==(const NastaveniZavodu&) const = default;
};

}  // namespace vorlenta
