#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "vystupzaznamu.h"

namespace vorlenta {

// The race log's file, opened for appending (created when it is missing), written without a
// buffer of its own and handed to the disk on demand: fdatasync, or _commit on Windows.
class SouborovyVystup : public VystupZaznamu {
  public:
    // Opens the file; otevreny() tells whether it could, chyba() why not.
    explicit SouborovyVystup(const std::string& cesta);
    ~SouborovyVystup() override;
    SouborovyVystup(const SouborovyVystup&) = delete;
    SouborovyVystup& operator=(const SouborovyVystup&) = delete;

    bool otevreny() const { return soubor_ >= 0; }
    // The file held nothing when it was opened.
    bool prazdny() const { return prazdny_; }

    std::size_t zapis(std::string_view bajty) override;
    bool naDisk() override;
    std::string chyba() const override { return chyba_; }

  private:
    void selhani();

    int soubor_ = -1;
    bool prazdny_ = false;
    std::string chyba_;
};

}  // namespace vorlenta
