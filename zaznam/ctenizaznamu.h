#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

#include "udalost.h"

namespace vorlenta {

// A line of the log is far shorter: a poll is at most 636 bytes, an INI file at most 1 MiB.
inline constexpr std::size_t NEJDELSI_RADEK_ZAZNAMU = 16 * 1024 * 1024;

// Reads a race log line by line. Lines after "konec" are read like any other.
class CteckaZaznamu {
  public:
    explicit CteckaZaznamu(std::istream& vstup) : vstup_(vstup) {}

    // The event of the next line; none at the end of the log or at a line that cannot be
    // read, which stops the reading (chyba then says why, naming the line).
    std::optional<Udalost> dalsi();

    const std::string& chyba() const { return chyba_; }
    // The number of the line read last, counting from 1.
    std::size_t cisloRadku() const { return cisloRadku_; }

  private:
    // The next line without its "\n"; false at the end of the input.
    bool ctiRadek(std::string& radek, bool& prilisDlouhy);

    std::istream& vstup_;
    std::string chyba_;
    std::size_t cisloRadku_ = 0;
};

}  // namespace vorlenta
