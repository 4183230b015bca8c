#include "textovysoubor.h"

#include <fstream>
#include <iterator>

#include "kodovani.h"

namespace vorlenta {

std::optional<std::string> ctiTextovySoubor(const std::string& cesta) {
    std::ifstream soubor(cesta, std::ios::binary);
    if (!soubor) {
        return std::nullopt;
    }
    std::string bajty;
    char blok[4096];
    while (soubor.read(blok, sizeof blok) || soubor.gcount() > 0) {
        bajty.append(blok, static_cast<std::size_t>(soubor.gcount()));
        if (bajty.size() > NEJVETSI_TEXTOVY_SOUBOR) {
            return std::nullopt;
        }
    }
    if (soubor.bad()) {
        return std::nullopt;
    }
    return textZeSouboru(bajty);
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
