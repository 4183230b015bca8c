#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hostzavodu.h"
#include "stavzavodu.h"

namespace vorlenta {

// The order of the finish in a race with a time penalty. A racer's time is the crossing that
// completed their laps (the race's stopped time left out, as in every gap) plus their time
// penalties. The racers in the finish keep the places they hold among them, shared out anew:
// more laps first, then the shorter time, then the place they had. Each one's gap is worked out
// from the same times: the laps behind the leader and the time behind the leader's at the same
// lap count, each with their own penalties ("..." where that would lie ahead of the leader's).
// Racers still racing keep their places; their gaps go stale when the leader changes, as at
// any change at the head of the race.
class PoradiCile {
  public:
    PoradiCile(StavZavodu& stav, HostZavodu& host, std::int64_t t)
        : stav_(stav), host_(host), t_(t) {}

    void serad();

    // The racer's time with penalties as the finish ranks it; none without a lap.
    static std::optional<std::int64_t> casSPenalizaci(const StavZavodu& stav, int radek);

  private:
    std::vector<int> vCili() const;
    int vedouci() const;
    std::string ztrata(int radek, int vedouci) const;

    StavZavodu& stav_;
    HostZavodu& host_;
    std::int64_t t_;
};

}  // namespace vorlenta
