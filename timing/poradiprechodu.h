#pragma once

#include <vector>

#include "dekoder.h"

namespace vorlenta {

// The crossings of one block in the order the cars crossed the line: by the unit's crossing
// time, then by channel. A channel's own crossings keep their block order even when its time
// went back (the unit's clock was restarted), so a lap is never measured against a later one.
std::vector<Prechod> seradPrechody(const std::vector<Prechod>& prechody);

}  // namespace vorlenta
