#pragma once

#include "usporaenergie.h"

namespace vorlenta {

// Power saving that a test never touches on the machine running it.
class BezUspory : public UsporaEnergie {
  public:
    bool pozastav() override { return true; }
    void obnov() override {}
};

}  // namespace vorlenta
