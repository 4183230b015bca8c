#pragma once

#include <string>

#include "vystup.h"

namespace vorlenta::simulator {

// A file or standard output: every byte is written, waiting as long as it takes.
class SouborovyVystup : public Vystup {
  public:
    // Standard output.
    SouborovyVystup();
    ~SouborovyVystup() override;
    SouborovyVystup(const SouborovyVystup&) = delete;
    SouborovyVystup& operator=(const SouborovyVystup&) = delete;

    // Creates or truncates the file; false with errno when it cannot.
    bool otevri(const std::string& cesta);

    VysledekZapisu zapis(std::string_view bajty) override;

  private:
    int fd_;
    bool vlastni_ = false;
};

}  // namespace vorlenta::simulator
