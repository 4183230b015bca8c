#pragma once

#include <cstdint>

#include "generator.h"
#include "parametryaut.h"
#include "pruchod.h"

namespace vorlenta::simulator {

// One simulated car: its crossings of the line, lap after lap.
class ModelAuta {
  public:
    // The car is somewhere on the track when the unit's clock reads pocatekHodin and crosses
    // the line for the first time within its first lap.
    ModelAuta(int kanal, const ParametryAut& parametry, std::int64_t pocatekHodin);

    const Pruchod& pristi() const { return pristi_; }
    // Drives the next lap.
    void posun();

    // The tank digit after a number of laps on one tank: 7 on a full tank, 0 from the last
    // lap on.
    static int digitNadrze(int kol, int kolNaNadrz);

  private:
    std::int64_t dobaKola();

    ParametryAut parametry_;
    Generator generator_;
    double zakladKola_;  // this car's own pace
    int kolNaTuhleNadrz_ = 0;
    Pruchod pristi_;
};

}  // namespace vorlenta::simulator
