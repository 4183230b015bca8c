#pragma once

#include <chrono>
#include <csignal>
#include <cstdint>
#include <optional>

#include "proudzaznamu.h"
#include "takt.h"
#include "vystup.h"

namespace vorlenta::simulator {

struct RezimVysilani {
    // Paced at the line rate; without it the bytes go out as fast as the output takes them,
    // the unit's clock still following the line time of each byte.
    bool casovat = true;
    // The line time after which sending ends; without it sending goes on until stopped.
    std::optional<std::chrono::nanoseconds> delka;
    std::int64_t pocatekHodin = 0;  // the unit's clock at the first byte, ms
};

// Sends the record stream to an output, one record after another.
class Vysilac {
  public:
    Vysilac(ProudZaznamu& proud, Vystup& vystup, const RezimVysilani& rezim);

    // Sends until `konec` becomes non-zero (a signal), the duration has passed or the output
    // ends or fails.
    VysledekZapisu vysilej(const volatile std::sig_atomic_t& konec);

  private:
    void pockejNaRadu(Takt::Hodiny::time_point zacatek);

    ProudZaznamu& proud_;
    Vystup& vystup_;
    RezimVysilani rezim_;
    Takt takt_;
    std::uint64_t odeslano_ = 0;
};

}  // namespace vorlenta::simulator
