#pragma once

#include <memory>

#include "schopnost.h"
#include "zivevysledky.h"

namespace vorlenta {

class SluzbaSerialu;
class ZiveSerialy;
struct ZdrojeSchopnosti;

// The live results as the main window knows them: the page "Živé výsledky" and the server on
// the race feed, which listens once the window is up and until it goes; with it the club's
// championships on /serie, from the club's database (the history's file).
class SchopnostZive : public Schopnost {
  public:
    explicit SchopnostZive(const ZdrojeSchopnosti& zdroje);
    ~SchopnostZive() override;

    std::vector<StrankaMoznosti*> strankyMoznosti() override;
    void poMoznostech() override;
    void spust() override;
    void zastav() override;

    const ZiveVysledky& zive() const { return zive_; }

  private:
    void spocitejSerialy();

    std::unique_ptr<SluzbaSerialu> serialy_;
    std::unique_ptr<ZiveSerialy> ziveSerialy_;
    ZiveVysledky zive_;
};

}  // namespace vorlenta
