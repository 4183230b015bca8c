#pragma once

#include <cstdint>

namespace vorlenta {

// The race director's remembered option (QSettings, beside the INI file's path; never in the
// INI file), for the next start of a race.
class VolbyReditele {
  public:
    // "Nejkratší platné kolo" in milliseconds; 0 counts every crossing.
    static std::int32_t nejkratsiKoloMs();
    static void ulozNejkratsiKolo(std::int32_t ms);
};

}  // namespace vorlenta
