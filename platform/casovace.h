#pragma once

#include <array>
#include <functional>

namespace vorlenta {

// The program's numbered timers. The race controller takes the ticks of the poll and the race
// clock, the poll of the track unit its read limit, the main window and its parts the others.
enum Casovac : int {
    CASOVAC_ANIMACE = 1,
    CASOVAC_ODPOCTU = 2,
    CASOVAC_LOGA = 3,
    CASOVAC_OKNA_ODPOCTU = 4,
    CASOVAC_RADKU = 5,
    CASOVAC_CTENI = 6,
    CASOVAC_HODIN = 7,
    CASOVAC_KONCE = 8,
    CASOVAC_LIMITU_CTENI = 9,  // how long a poll waits for its block; stopped by the poll
    CASOVAC_FRONTY = 10,       // the next slice of the inputs that waited behind a box
};

inline constexpr int INTERVAL_OKNA_ODPOCTU = 100;
inline constexpr int INTERVAL_HODIN = 1131;  // the integer part of 800 x sqrt(2)
inline constexpr int INTERVAL_LOGA = 1000;
inline constexpr int INTERVAL_RADKU = 10;
inline constexpr int INTERVAL_KONCE = 800;
inline constexpr int INTERVAL_LIMITU_CTENI = 1000;

// The numbered timers 1..POCET, each a repeating timer that can be started again with a new
// interval. Each id has one handler. The program runs them on QTimers; tests fire ticks one by
// one.
class Casovace {
  public:
    static constexpr int POCET = 10;
    using Obsluha = std::function<void()>;

    Casovace() = default;
    virtual ~Casovace() = default;
    Casovace(const Casovace&) = delete;
    Casovace& operator=(const Casovace&) = delete;

    // The handler of timer id's ticks; a later one replaces it. Other ids are ignored.
    void obsluhuj(int id, Obsluha obsluha);

    // Starts or restarts timer id (1..POCET); other ids are ignored.
    virtual void spust(int id, int intervalMs) = 0;
    virtual void zastav(int id) = 0;
    virtual bool bezi(int id) const = 0;
    // The interval of the last start; 0 for an id never started or outside 1..POCET.
    virtual int interval(int id) const = 0;

    static bool platneId(int id) { return id >= 1 && id <= POCET; }

  protected:
    // One tick of timer id: its handler, if it has one.
    void tik(int id);

  private:
    std::array<Obsluha, POCET> obsluhy_;
};

}  // namespace vorlenta
