#pragma once

#include <chrono>
#include <cstdint>

namespace vorlenta::simulator {

inline constexpr int RYCHLOST_LINKY = 57600;  // Bd
inline constexpr int BITU_NA_BAJT = 10;       // start bit, 8 data bits, stop bit

// The line's time: byte n leaves at n × 10 / 57 600 s after the start. Every deadline is
// reckoned from the start, never from the previous write, so that the rounding of one sleep
// does not add up over a long run.
class Takt {
  public:
    using Hodiny = std::chrono::steady_clock;

    // The sender may fall this far behind (a busy machine) and still catch up by sending
    // without waiting; beyond it the missed time is skipped instead, because a real unit never
    // sends faster than its line.
    static constexpr std::chrono::milliseconds NEJVETSI_ZPOZDENI{200};

    // Time from the start at which byte n leaves, including all time skipped so far.
    std::chrono::nanoseconds casBajtu(std::uint64_t n) const;
    // The same in whole milliseconds of the unit's clock.
    std::int64_t msBajtu(std::uint64_t n) const;

    // Before sending byte n when the time since the start is `uplynulo`: skips the missed time
    // if the sender has fallen too far behind.
    void dohon(std::uint64_t n, std::chrono::nanoseconds uplynulo);

    // The line stays silent this long before the next byte.
    void preskoc(std::chrono::nanoseconds ticho) { preskoceno_ += ticho; }

  private:
    std::chrono::nanoseconds preskoceno_{0};
};

}  // namespace vorlenta::simulator
