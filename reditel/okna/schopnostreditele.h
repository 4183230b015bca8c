#pragma once

#include "reditelzavodu.h"
#include "schopnost.h"

namespace vorlenta {

struct ZdrojeSchopnosti;

// The race director's tools as the main window knows them: the track call, lap corrections and
// penalties on the board and in the menu, the page "Ředitel závodu", and the shortest lap and
// the jump start's rule of every race started from now on.
class SchopnostReditele : public Schopnost {
  public:
    explicit SchopnostReditele(const ZdrojeSchopnosti& zdroje);

    std::vector<StrankaMoznosti*> strankyMoznosti() override;
    void pripravZavod(PripravaZavodu& priprava) override;

    ReditelZavodu& reditel() { return reditel_; }

  private:
    ReditelZavodu reditel_;
};

}  // namespace vorlenta
