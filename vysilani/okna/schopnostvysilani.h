#pragma once

#include "schopnost.h"
#include "vysilanizavodu.h"

namespace vorlenta {

struct ZdrojeSchopnosti;

// The race on a broker as the main window knows it: the page "Vysílání" and the client on the
// race feed, which connects once the window is up and says goodbye when it goes.
class SchopnostVysilani : public Schopnost {
  public:
    explicit SchopnostVysilani(const ZdrojeSchopnosti& zdroje);

    std::vector<StrankaMoznosti*> strankyMoznosti() override;
    void poMoznostech() override;
    void spust() override;
    void zastav() override;

    const VysilaniZavodu& vysilani() const { return vysilani_; }

  private:
    VysilaniZavodu vysilani_;
};

}  // namespace vorlenta
