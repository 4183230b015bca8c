/*
 * Reads a size-limited file and returns it as UTF-8; an empty file gives an empty string, not
 * nullopt.
 */
#include "textovysoubor.h"

#include "ctenisouboru.h"
#include "kodovani.h"

namespace vorlenta {

std::optional<std::string> ctiTextovySoubor(const std::string& cesta) {
    const PrectenySoubor soubor = ctiSoubor(cesta, NEJVETSI_TEXTOVY_SOUBOR);
    if (!soubor.chyba.empty()) {
        return std::nullopt;
    }
    return textZeSouboru(soubor.bajty);
}

}  // namespace vorlenta
