#pragma once

#include <array>
#include <functional>

namespace vorlenta {

// The program's numbered timers 1..8 (their ids are in prikazy.h), each a repeating timer that
// can be started again with a new interval. Each id has one handler: the main window takes the
// ticks of its start sequence, scoreboard and race end, the race controller those of the poll
// and the race clock. The program runs them on QTimers; tests fire ticks one by one.
class Casovace {
  public:
    static constexpr int POCET = 8;
    using Obsluha = std::function<void()>;

    Casovace() = default;
    virtual ~Casovace() = default;
    Casovace(const Casovace&) = delete;
    Casovace& operator=(const Casovace&) = delete;

    // The handler of timer id's ticks; a later one replaces it. Other ids are ignored.
    void obsluhuj(int id, Obsluha obsluha);

    // Starts or restarts timer id (1..8); other ids are ignored.
    virtual void spust(int id, int intervalMs) = 0;
    virtual void zastav(int id) = 0;
    virtual bool bezi(int id) const = 0;
    // The interval of the last start; 0 for an id never started or outside 1..8.
    virtual int interval(int id) const = 0;

    static bool platneId(int id) { return id >= 1 && id <= POCET; }

  protected:
    // One tick of timer id: its handler, if it has one.
    void tik(int id);

  private:
    std::array<Obsluha, POCET> obsluhy_;
};

}  // namespace vorlenta
