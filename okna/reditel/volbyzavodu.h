#pragma once

#include <cstdint>

#include "nastavenizavodu.h"

namespace vorlenta {

// The race's own settings as the program remembers them (QSettings, beside the INI file's
// path; never in the INI file), for the next start of a race.
class VolbyZavodu {
  public:
    static NastaveniZavodu nacti();
    // "Nejkratší platné kolo" in milliseconds; 0 counts every crossing.
    static void ulozNejkratsiKolo(std::int32_t ms);
};

}  // namespace vorlenta
