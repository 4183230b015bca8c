#pragma once

#include "definiceserialu.h"
#include "zavodserialu.h"

namespace vorlenta {

// Where a championship's rounds get their results: the one seam between the standings and what
// the club keeps of its evenings. Racers are named by their roster id (a merged entry as the
// racer it became). A round is now a group of races of the history (VysledkyZavoduHistorie);
// a round that names a club evening gets that evening's result from a source of the evening's
// tables the same way, and nothing else of the championship changes.
class ZdrojVysledkuKol {
  public:
    virtual ~ZdrojVysledkuKol() = default;

    // The results of the round now; a race the history lacks gives nothing.
    virtual ZavodSerialu vysledkyKola(const KoloSerialu& kolo) = 0;
};

}  // namespace vorlenta
