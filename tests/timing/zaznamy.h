#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace vorlenta::test {

// One track record as the unit sends it: channel, tank, status, three unread characters and
// the ten-digit passing time, then CR LF.
inline std::string zaznam(int kanal, int nadrz, int priznak, std::int64_t cas) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d%d%d000%010lld\r\n", kanal, nadrz, priznak,
                  static_cast<long long>(cas));
    return text;
}

}  // namespace vorlenta::test
