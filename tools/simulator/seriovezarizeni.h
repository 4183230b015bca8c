#pragma once

#include <optional>
#include <string>

#include "vystup.h"

namespace vorlenta::simulator {

// A real serial port (or USB serial adapter) that a null-modem cable joins to the PC that
// runs the program.
class SerioveZarizeni : public Vystup {
  public:
    SerioveZarizeni() = default;
    ~SerioveZarizeni() override;
    SerioveZarizeni(const SerioveZarizeni&) = delete;
    SerioveZarizeni& operator=(const SerioveZarizeni&) = delete;

    // Opens the device and sets 57 600 Bd 8N1 raw. Returns the Czech error text on failure.
    std::optional<std::string> otevri(const std::string& cesta);

    VysledekZapisu zapis(std::string_view bajty) override;

  private:
    int fd_ = -1;
};

}  // namespace vorlenta::simulator
