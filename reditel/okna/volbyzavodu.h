#pragma once

#include <cstdint>

#include "nastavenizavodu.h"

namespace vorlenta {

// The race's own settings as the program remembers them (QSettings, beside the INI file's
// path; never in the INI file), for the next start of a race.
class VolbyZavodu {
  public:
    // The length is there only for the kinds against the clock.
    static NastaveniZavodu nacti();
    // "Nejkratší platné kolo" in milliseconds; 0 counts every crossing.
    static void ulozNejkratsiKolo(std::int32_t ms);
    // "Typ závodu ...": the kind and the length, kept whatever the kind so that going back to a
    // kind against the clock finds it.
    static void ulozTyp(TypZavodu typ, std::int64_t delkaMs);
    // The length remembered; 5 minutes at first and where the value is no length.
    static std::int64_t ulozenaDelka();
};

}  // namespace vorlenta
