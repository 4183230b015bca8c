#pragma once

#include <cstddef>
#include <deque>
#include <istream>
#include <optional>
#include <string>

#include "radekzaznamu.h"
#include "udalost.h"

namespace vorlenta {

// A line of the log is far shorter: a poll is at most 636 bytes, an INI file at most 1 MiB.
inline constexpr std::size_t NEJDELSI_RADEK_ZAZNAMU = 16 * 1024 * 1024;

// Reads a race log line by line. Lines after "konec" are read like any other. A short poll and
// the line with its answer (version 2 on) come out as one poll, as version 1 wrote it; only a
// "konec" may stand between them, as the program ending while the question is open writes it
// at once.
//
// A last line without its line break that cannot be read is what a power cut or a killed
// program leaves while it writes: it is left out and said so in `useknuto`, and the log ends
// before it. A damaged line anywhere else stops the reading.
class CteckaZaznamu {
  public:
    explicit CteckaZaznamu(std::istream& vstup) : vstup_(vstup) {}

    // The event of the next line; none at the end of the log or at a line that cannot be
    // read, which stops the reading (chyba then says why, naming the line).
    std::optional<Udalost> dalsi();

    const std::string& chyba() const { return chyba_; }
    // Why the cut-off last line was left out; empty when the log ends whole.
    const std::string& useknuto() const { return useknuto_; }
    // The number of the line read last, counting from 1.
    std::size_t cisloRadku() const { return cisloRadku_; }

  private:
    // The next line without its "\n"; false at the end of the input.
    bool ctiRadek(std::string& radek, bool& prilisDlouhy, bool& ukoncen);
    std::optional<Udalost> ctiUdalost();
    std::optional<Udalost> dalsiRadek();
    void pripojOdpoved(Udalost& cteni);

    std::istream& vstup_;
    std::string chyba_;
    std::string useknuto_;
    std::size_t cisloRadku_ = 0;
    std::size_t precteno_ = 0;  // lines taken from the input, the ones read ahead included
    int verze_ = 1;             // a log without "verze" on its first line is of version 1
    std::deque<std::pair<Udalost, std::size_t>> odlozene_;  // read ahead past a short poll
};

}  // namespace vorlenta
