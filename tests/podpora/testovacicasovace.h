#pragma once

#include <array>

#include "casovace.h"

namespace vorlenta {

// Numbered timers for tests: nothing runs by itself; the test fires a tick when it wants one
// and reads which timers run and at what interval.
class TestovaciCasovace : public Casovace {
  public:
    void spust(int id, int intervalMs) override;
    void zastav(int id) override;
    bool bezi(int id) const override;
    int interval(int id) const override;

    // One tick of timer id, as its QTimer would give it: only while it runs. False when it
    // does not run (nothing happens then).
    bool tikni(int id);
    // Up to `pocet` ticks, as long as the timer keeps running; how many were fired.
    int tikni(int id, int pocet);

  private:
    struct Stav {
        bool bezi = false;
        int interval = 0;
    };
    std::array<Stav, POCET> stavy_{};
};

}  // namespace vorlenta
