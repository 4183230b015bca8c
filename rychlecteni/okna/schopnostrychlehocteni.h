#pragma once

#include "rychlecteni.h"
#include "schopnost.h"

namespace vorlenta {

struct ZdrojeSchopnosti;

// Fast reading as the main window knows it: the page "Rychlé čtení", and the way the race
// controller reads the line from the next start on.
class SchopnostRychlehoCteni : public Schopnost {
  public:
    explicit SchopnostRychlehoCteni(const ZdrojeSchopnosti& zdroje);

    std::vector<StrankaMoznosti*> strankyMoznosti() override;
    void poMoznostech() override;

  private:
    RychleCteni rychleCteni_;
};

}  // namespace vorlenta
