#pragma once

#include <chrono>
#include <csignal>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "generator.h"
#include "porucha.h"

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
    std::int64_t pocatekHodin = 0;      // the unit's clock at the first byte, ms
    std::vector<Porucha> poruchy = {};  // in the order of their time
    std::uint64_t semeno = 1;           // for the bytes of a burst
    // Told of each fault as it begins and ends, in Czech.
    std::function<void(const std::string&)> hlaseni = {};
};

// Sends the record stream to an output, one record after another.
class Vysilac {
  public:
    Vysilac(ProudZaznamu& proud, Vystup& vystup, const RezimVysilani& rezim);

    // Sends until `konec` becomes non-zero (a signal), the duration has passed or the output
    // ends or fails.
    VysledekZapisu vysilej(const volatile std::sig_atomic_t& konec);

    // Why a device did not come back after a pulled cable; empty after any other fault.
    const std::string& chyba() const { return chyba_; }

  private:
    void pockejNaRadu(Takt::Hodiny::time_point zacatek);
    std::int64_t hodiny() const;
    // Faults due before the next record; a device that does not come back ends the run.
    VysledekZapisu provedPoruchy(const volatile std::sig_atomic_t& konec);
    void ticho(std::chrono::nanoseconds delka, const volatile std::sig_atomic_t& konec);
    void zasumuj(std::string& bajty);
    void ohlas(const std::string& text) const;

    ProudZaznamu& proud_;
    Vystup& vystup_;
    RezimVysilani rezim_;
    Takt takt_;
    std::uint64_t odeslano_ = 0;
    Takt::Hodiny::time_point zacatek_;
    std::size_t pristiPorucha_ = 0;
    std::size_t sumu_ = 0;  // bytes of a burst still to corrupt
    Generator generator_;
    std::string chyba_;
};

}  // namespace vorlenta::simulator
