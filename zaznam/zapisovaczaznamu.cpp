/*
 * Keeps a race log open for appending and writes it line by line. The first failure is stored in
 * chyba_, and from then on zapis refuses every event, since a non-empty chyba_ is the failed state
 * itself.
 */
#include "zapisovaczaznamu.h"

#include <cerrno>
#include <cstring>

#include "radekzaznamu.h"

namespace vorlenta {

ZapisovacZaznamu::ZapisovacZaznamu(const std::string& cesta) {
    otevri(cesta);
}

bool ZapisovacZaznamu::otevri(const std::string& cesta) {
    if (soubor_ != nullptr || !vPoradku()) {
        return false;
    }
    cesta_ = cesta;
    soubor_ = std::fopen(cesta.c_str(), "ab");
    if (soubor_ == nullptr) {
        selhani("nelze otevřít");
        return false;
    }
    // Where a file opened for appending stands before its first write is up to the C library, so
    // ftell could report 0 for a log that already has lines.
    if (std::fseek(soubor_, 0, SEEK_END) != 0) {
        selhani("nelze otevřít");
        return false;
    }
    prazdny_ = std::ftell(soubor_) == 0;
    return true;
}

ZapisovacZaznamu::~ZapisovacZaznamu() {
    if (soubor_ != nullptr) {
        std::fclose(soubor_);
    }
}

bool ZapisovacZaznamu::zapis(const Udalost& udalost) {
    if (soubor_ == nullptr || !vPoradku()) {
        return false;
    }
    const std::string radek = radekZaznamu(udalost, prazdny_);
    if (std::fwrite(radek.data(), 1, radek.size(), soubor_) != radek.size() ||
        std::fflush(soubor_) != 0) {
        selhani("nelze zapsat");
        return false;
    }
    // Cleared after a successful write, so the version goes on the first line alone.
    prazdny_ = false;
    return true;
}

void ZapisovacZaznamu::selhani(const char* co) {
    // Saved first, because building the message may change errno.
    const int kod = errno;
    chyba_ = std::string("Záznam závodu \"") + cesta_ + "\" " + co + " (" + std::strerror(kod) +
             "). Závod běží dál, ale od této chvíle se nezaznamenává.";
}

}  // namespace vorlenta
