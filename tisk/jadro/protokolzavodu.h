#pragma once

#include <optional>

#include "dotazyhistorie.h"
#include "protokol.h"

namespace vorlenta {

// A race or heat of the history as a report: the results as the board ranks them (the history
// keeps them in that order), every lap with the position after it, the lap times and the
// positions over the laps as charts, and the track's record when one is known.
Protokol protokolZavodu(const DetailZavodu& zavod, const std::optional<RekordDrahy>& rekord);

// The name of the race in a report's or a page's title: its kind, its number in its run when
// it is not the first, e.g. "Závod na kola (2. závod)".
std::string nazevZavodu(const ZavodHistorie& zavod);

}  // namespace vorlenta
