/*
 * Picks a round step for a chart's axis and widens the range outwards to multiples of it.
 */
#include "osagrafu.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vorlenta {

namespace {

constexpr double KROKU = 5;  // the step aimed at: a fifth of the range, rounded up
constexpr std::array NASOBKY = {1.0, 2.0, 2.5, 5.0, 10.0};

}  // namespace

OsaGrafu kulataOsa(double nejmene, double nejvice, double okraj) {
    if (nejvice < nejmene) {
        std::swap(nejmene, nejvice);
    }
    // The 1e-9 keeps the logarithm below away from zero when both ends are equal.
    okraj = std::max({okraj, (nejvice - nejmene) * 0.05, 1e-9});
    const double od = nejmene - okraj;
    const double az = nejvice + okraj;
    const double hruby = (az - od) / KROKU;
    const double rad = std::pow(10.0, std::floor(std::log10(hruby)));
    double krok = rad * NASOBKY.back();
    // For 12.6 to 21.5 with `okraj` 0 the rough step is 1.958, so 2 is taken and the axis runs
    // from 12 to 22.
    for (const double nasobek : NASOBKY) {
        if (rad * nasobek >= hruby * (1 - 1e-9)) {
            krok = rad * nasobek;
            break;
        }
    }
    return {std::floor(od / krok + 1e-9) * krok, std::ceil(az / krok - 1e-9) * krok, krok};
}

}  // namespace vorlenta
