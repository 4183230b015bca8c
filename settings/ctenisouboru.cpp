/*
 * Reads a file in blocks up to a size limit and reports failure as text instead of throwing.
 */
#include "ctenisouboru.h"

#include <cerrno>
#include <cstring>

#include "deskriptor.h"

namespace vorlenta {
namespace {

// Reads errno, so call it right after the failed operation, before another call can change it.
std::string duvod(const char* co) {
    return std::string(co) + ": " + std::strerror(errno);
}

}  // namespace

PrectenySoubor ctiSoubor(const std::string& cesta, std::size_t nejvic) {
    PrectenySoubor vysledek;
    const Deskriptor soubor(cestaSouboru(cesta), O_RDONLY);
    if (soubor.fd() < 0) {
        vysledek.chyba = duvod("nelze otevřít");
        return vysledek;
    }
    char blok[65536];
    for (;;) {
        const long long precteno = soubor.cti(blok, sizeof blok);
        if (precteno < 0) {
            vysledek.chyba = duvod("nelze dočíst");
            vysledek.bajty.clear();
            return vysledek;
        }
        if (precteno == 0) {
            return vysledek;
        }
        // Checked before appending, so bajty never grows beyond nejvic; a file of exactly nejvic
        // bytes still passes. Every failure clears bajty, leaving no partial content.
        if (vysledek.bajty.size() + static_cast<std::size_t>(precteno) > nejvic) {
            vysledek.chyba = "je větší než " + std::to_string(nejvic) + " bajtů";
            vysledek.bajty.clear();
            return vysledek;
        }
        vysledek.bajty.append(blok, static_cast<std::size_t>(precteno));
    }
}

}  // namespace vorlenta
