#pragma once

#include <cstdio>
#include <string>

#include "udalost.h"

namespace vorlenta {

// Appends events to a race log and hands every line to the system at once, so that a crash of
// the program loses nothing written before it. After the first failure it writes no more: a
// log with a gap would replay to a wrong table without a word, a log that stops replays to
// the state at its end.
class ZapisovacZaznamu {
  public:
    // Opens the file for appending, creating it when it is missing.
    explicit ZapisovacZaznamu(const std::string& cesta);
    // No file yet: lines are dropped without a failure until otevri.
    ZapisovacZaznamu() = default;
    ~ZapisovacZaznamu();
    ZapisovacZaznamu(const ZapisovacZaznamu&) = delete;
    ZapisovacZaznamu& operator=(const ZapisovacZaznamu&) = delete;

    // The file of a writer made without one; false, with chyba, when it cannot be opened.
    bool otevri(const std::string& cesta);
    bool jeOtevreny() const { return soubor_ != nullptr; }

    // Writes and flushes one line; the first line of an empty file carries "verze".
    bool zapis(const Udalost& udalost);

    bool vPoradku() const { return chyba_.empty(); }
    // The first failure, in Czech, naming the file; empty while all is well.
    const std::string& chyba() const { return chyba_; }

  private:
    void selhani(const char* co);

    std::string cesta_;
    std::FILE* soubor_ = nullptr;
    bool prazdny_ = false;
    std::string chyba_;
};

}  // namespace vorlenta
