#pragma once

#include "schopnost.h"
#include "sluzbahlasu.h"

namespace vorlenta {

class Nastaveni;
struct ZdrojeSchopnosti;

// The Czech voice as the main window knows it: the page "Hlas" and the voice on the race feed,
// which takes its options once the window is up and after every OK of the page.
class SchopnostHlasu : public Schopnost {
  public:
    explicit SchopnostHlasu(const ZdrojeSchopnosti& zdroje);

    std::vector<StrankaMoznosti*> strankyMoznosti() override;
    void poMoznostech() override;
    void spust() override;

    const SluzbaHlasu& hlas() const { return hlas_; }
    SluzbaHlasu& hlas() { return hlas_; }

  private:
    const Nastaveni& nastaveni_;
    bool zapnutoProBeh_;
    SluzbaHlasu hlas_;
};

}  // namespace vorlenta
