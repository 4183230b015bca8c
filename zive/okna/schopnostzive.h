#pragma once

#include <memory>

#include "schopnost.h"
#include "zivevysledky.h"

namespace vorlenta {

struct ZdrojeSchopnosti;

// The live results as the main window knows them: the page "Živé výsledky" and the server on
// the race feed, which listens once the window is up and until it goes. Other rooms add their
// pages to the server (`zive()`): the director's tablet, the club's championships on /serie.
class SchopnostZive : public Schopnost {
  public:
    explicit SchopnostZive(const ZdrojeSchopnosti& zdroje);
    ~SchopnostZive() override;

    std::vector<StrankaMoznosti*> strankyMoznosti() override;
    void poMoznostech() override;
    void spust() override;
    void zastav() override;

    ZiveVysledky& zive() { return zive_; }

  private:
    ZiveVysledky zive_;
};

}  // namespace vorlenta
