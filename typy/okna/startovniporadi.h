#pragma once

#include <QString>

#include "snimekzavodu.h"

namespace vorlenta {

// The order of a finished qualifying as the grid of the next race, one racer a line
// ("1. Cyril  0:03:790"): the placed racers by their best lap, then in row order those without
// a lap of known time, then the disqualified ones.
QString startovniPoradi(const SnimekZavodu& snimek);

}  // namespace vorlenta
