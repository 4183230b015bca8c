#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "vystup.h"

namespace vorlenta::simulator {

// The far end of a pseudo-terminal stands in for the serial line: the program opens the
// terminal's path (or a link to it) as its port.
class PseudoTerminal : public Vystup {
  public:
    // A real port keeps only so much of what nobody reads; the program's own input queue is
    // 1024 bytes. Records beyond it are lost, so that a program that opens the port late does
    // not read a long backlog of old records.
    static constexpr std::size_t NEJVETSI_FRONTA = 1024;

    PseudoTerminal() = default;
    // Removes the link if it still points here.
    ~PseudoTerminal() override;
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // Opens the pair in raw mode at 57 600 Bd 8N1. Returns the Czech error text on failure.
    std::optional<std::string> otevri();
    // Links the path to the terminal; an existing link there is replaced, anything else that
    // exists there is kept and reported.
    std::optional<std::string> propoj(const std::string& odkaz);

    // The terminal's own path, such as /dev/pts/3.
    const std::string& cesta() const { return cesta_; }

    VysledekZapisu zapis(std::string_view bajty) override;
    // Closes the terminal and removes the link, as a USB adapter vanishes when pulled out.
    void odpoj() override;
    // A new terminal, linked from the same path again.
    std::optional<std::string> pripoj() override;

  private:
    std::size_t veFronte() const;
    void smazOdkaz();
    void zavri();

    int ridici_ = -1;  // the side the unit writes to
    // The program's side, held open so that its settings stay and a program that closes its
    // port does not hang the line up.
    int podrizeny_ = -1;
    std::string cesta_;
    std::string odkaz_;
    std::string odpojenyOdkaz_;  // the link to make again when the cable is back
};

}  // namespace vorlenta::simulator
