#pragma once

#include <cstdint>
#include <string>

#include "databaze.h"
#include "rozjizdkavecera.h"

namespace vorlenta {

// Writes which heat of a club evening a race of the history is: the evening (its newer rules
// replace older ones), the race's round, heat and final, each result's entrant and the heats
// the evening voided so far. The live program, a rebuild from the logs and the filling of an
// upgraded file all write it here, so that they agree.
class RozjizdkyVHistorii {
  public:
    explicit RozjizdkyVHistorii(Databaze& databaze);

    // Race `zavod`, which started at `zacatek` (local time, empty when unknown), with its
    // results' rows written, is this heat.
    void zapis(std::int64_t zavod, const std::string& zacatek, const RozjizdkaVecera& rozjizdka);

  private:
    Prikaz vecer_;
    Prikaz zavod_;
    Prikaz ucastnik_;
    Prikaz zrusena_;
};

}  // namespace vorlenta
