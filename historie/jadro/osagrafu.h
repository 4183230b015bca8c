#pragma once

namespace vorlenta {

// An axis of a chart with round ticks: from `od` to `az` in steps of `krok`, each a multiple of
// the step, the step one of 1, 2, 2.5 or 5 times a power of ten (0.5, 1, 2.5, 20 ...), so that
// the ticks read 12,5 / 15 / 17,5 rather than 12.6 / 17.1 / 21.5.
struct OsaGrafu {
    double od = 0;
    double az = 1;
    double krok = 1;
};

// The axis for values from `nejmene` to `nejvice`, with a little room on both sides (at least
// `okraj`) and at most about six steps.
OsaGrafu kulataOsa(double nejmene, double nejvice, double okraj);

}  // namespace vorlenta
