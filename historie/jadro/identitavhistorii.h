#pragma once

#include <cstdint>
#include <string>

#include "databaze.h"

namespace vorlenta {

// Which racer of the club's roster drove a channel, as the history ties every result to one:
// the roster's key from the race's settings where the entry is known (a merged entry stands
// for the racer it was merged into), else a racer of that name in the roster, else the racer
// who raced under that name before (a renamed racer's old name), else a new entry of the
// roster under that name, which the user may merge later. The running program and a rebuild
// from the logs decide alike, so both write the same history.
class IdentitaVHistorii {
  public:
    explicit IdentitaVHistorii(Databaze& databaze);

    // The roster's id of the racer; `klic` empty when the race's settings name no roster racer.
    std::int64_t zavodnik(const std::string& jmeno, const std::string& klic);

  private:
    std::int64_t najdi(Prikaz& dotaz);

    Databaze& databaze_;
    Prikaz podleKlice_;
    Prikaz podleJmena_;
    Prikaz podleHistorie_;
    Prikaz zaloz_;
};

}  // namespace vorlenta
