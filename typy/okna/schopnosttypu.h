#pragma once

#include "schopnost.h"
#include "typyzavodu.h"

namespace vorlenta {

struct ZdrojeSchopnosti;

// The kinds of session as the main window knows them: "Typ závodu ..." and "Uložit výsledky
// ..." in the menu, the kind and length of every race started from now on, and the grid after
// a qualifying.
class SchopnostTypu : public Schopnost {
  public:
    explicit SchopnostTypu(const ZdrojeSchopnosti& zdroje);

    void pripravZavod(PripravaZavodu& priprava) override;
    void poKonciZavodu() override;

  private:
    TypyZavodu typy_;
};

}  // namespace vorlenta
