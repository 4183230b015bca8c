#pragma once

#include "schopnost.h"
#include "zivevysledky.h"

namespace vorlenta {

struct ZdrojeSchopnosti;

// The live results as the main window knows them: the page "Živé výsledky" and the server on
// the race feed, which listens once the window is up and until it goes.
class SchopnostZive : public Schopnost {
  public:
    explicit SchopnostZive(const ZdrojeSchopnosti& zdroje);

    std::vector<StrankaMoznosti*> strankyMoznosti() override;
    void poMoznostech() override;
    void spust() override;
    void zastav() override;

    ZiveVysledky& zive() { return zive_; }

  private:
    ZiveVysledky zive_;
};

}  // namespace vorlenta
