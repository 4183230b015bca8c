#pragma once

#include <cstdint>

#include "udalost.h"

namespace vorlenta {

// The race's number in its run of the program, as a log tells it, and whether a race has
// begun (its start sequence runs, or it runs) and was not reset since. The program writes the
// number on the settings that begin a race; a log written before it did counts the starts: the
// log's first settings and the first settings after each restart begin a race, and settings
// logged while a race runs (a dialog used meanwhile) do not.
class PocitadloZavodu {
  public:
    // Each event of the log, in order.
    void udalost(const Udalost& udalost);

    // 0 before the first start.
    std::int32_t cislo() const { return cislo_; }
    // From the settings that begin a race until the next restart.
    bool zahajen() const { return zahajen_; }

  private:
    std::int32_t cislo_ = 0;
    bool zahajen_ = false;
    bool poRestartu_ = false;
};

}  // namespace vorlenta
