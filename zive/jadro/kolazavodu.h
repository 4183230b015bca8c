#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "snimekzavodu.h"

namespace vorlenta {

// Every counted lap of the current race, from the feed's lap reports, as /api/kola lists them.
// A new race (the next start) and a restart (the board back at zero) begin an empty list. The
// race owns it, not the server: a server started again during the race serves it whole.
//
// Each lap is made into its JSON text once, when it is counted, so that a snapshot costs the
// same with ten thousand laps behind it as with ten, and a client that asks for the laps after
// the N-th gets only those. Filled from the race thread, read from any other: a reader holds
// the lock only to note where the laps are, never while it writes them out.
class KolaZavodu {
  public:
    KolaZavodu();

    // Each snapshot in the order the feed gave them out: none may be skipped, since each
    // carries only the reports of its own input.
    void pridej(const SnimekZavodu& snimek);

    // {"verze":1,"cislo_zavodu":1,"pocet":P,"kola":[...]}: the laps after the first `od`, and
    // how many the race has counted (a list shorter than a client's `od` is a new race's).
    std::string json(std::size_t od = 0) const;

    std::size_t pocet() const;

  private:
    // The laps of one race. Laps are only ever added: a reader's pointers into it stay valid
    // (a deque keeps its elements in place as it grows), and a new race gets a list of its own.
    struct Seznam {
        std::int32_t cisloZavodu = 0;
        std::deque<std::string> kola;
    };

    mutable std::mutex mutex_;
    std::shared_ptr<Seznam> seznam_;
};

}  // namespace vorlenta
