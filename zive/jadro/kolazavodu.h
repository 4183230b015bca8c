#pragma once

#include <cstdint>
#include "snimekzavodu.h"
#include "stavjson.h"

namespace vorlenta {

// Every counted lap of the current race, from the feed's lap reports, as /api/kola lists them.
// A new race (the next start) and a restart (the board back at zero) begin an empty list.
class KolaZavodu {
  public:
    // Each snapshot in the order the feed gave them out: none may be skipped, since each
    // carries only the reports of its own input.
    void pridej(const SnimekZavodu& snimek);

    JsonZive json() const;

  private:
    std::int32_t cisloZavodu_ = 0;
    JsonZive kola_ = JsonZive::array();
};

}  // namespace vorlenta
