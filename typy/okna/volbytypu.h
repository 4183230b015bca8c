#pragma once

#include <cstdint>

#include "typzavodu.h"

namespace vorlenta {

// The kind of the next session and its length, as "Typ závodu ..." remembers them (QSettings,
// beside the INI file's path; never in the INI file).
class VolbyTypu {
  public:
    // An unknown kind edited by hand is a race over laps.
    static TypZavodu typ();
    // The length remembered; 5 minutes at first and where the value is no length.
    static std::int64_t delkaMs();
    // The length is kept whatever the kind, so that going back to a kind against the clock
    // finds it.
    static void uloz(TypZavodu typ, std::int64_t delkaMs);
};

}  // namespace vorlenta
