#pragma once

#include "dotazyhistorie.h"

class QChart;

namespace vorlenta {

// Lap times of every racer over the laps (seconds), one line per racer; a lap of unknown time
// breaks nothing, it is left out.
QChart* grafCasuKol(const DetailZavodu& zavod);

// The lap chart of motor racing: every racer's position after each of their laps, first at the
// top.
QChart* grafPoradi(const DetailZavodu& zavod);

}  // namespace vorlenta
