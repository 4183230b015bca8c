#pragma once

#include "reditelnatabletu.h"
#include "schopnost.h"

namespace vorlenta {

class Oznameni;
class ZiveVysledky;
struct ZdrojeSchopnosti;

// The director's page on a tablet as the main window knows it: the page "Ředitel na tabletu"
// with its QR codes, and the page itself on the live results' server, whose route it adds when
// it is made. Made only with the live results, on whose server it runs.
class SchopnostTabletu : public Schopnost {
  public:
    SchopnostTabletu(const ZdrojeSchopnosti& zdroje, ZiveVysledky& zive);

    std::vector<StrankaMoznosti*> strankyMoznosti() override;
    void poMoznostech() override;
    void spust() override;

    ReditelNaTabletu& tablet() { return tablet_; }

  private:
    void pouzij();

    ReditelNaTabletu tablet_;
    ZiveVysledky& zive_;
    Oznameni& oznameni_;
};

}  // namespace vorlenta
