#include "textovysoubor.h"

#include <fstream>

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

bool zapisTextovySoubor(const std::string& cesta, std::string_view utf8) {
    std::ofstream soubor(cesta, std::ios::binary | std::ios::trunc);
    if (!soubor) {
        return false;
    }
    const std::string bajty = utf8NaCp1250(utf8);
    soubor.write(bajty.data(), static_cast<std::streamsize>(bajty.size()));
    soubor.flush();
    return static_cast<bool>(soubor);
}

}  // namespace vorlenta
