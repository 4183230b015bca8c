#include "pristup.h"

#include <cstddef>

namespace vorlenta {

bool stejneKody(std::string_view zadany, std::string_view kod) {
    unsigned rozdil = zadany.size() == kod.size() ? 0U : 1U;
    for (std::size_t i = 0; i < kod.size(); ++i) {
        const char z = i < zadany.size() ? zadany[i] : '\0';
        rozdil |= static_cast<unsigned char>(z ^ kod[i]);
    }
    return rozdil == 0;
}

std::string kodZCookie(std::string_view cookie) {
    const std::string_view nazev = COOKIE_KODU;
    while (!cookie.empty()) {
        const std::size_t konec = cookie.find(';');
        std::string_view par = cookie.substr(0, konec);
        cookie = konec == std::string_view::npos ? std::string_view() : cookie.substr(konec + 1);
        while (!par.empty() && par.front() == ' ') {
            par.remove_prefix(1);
        }
        if (par.size() > nazev.size() && par.substr(0, nazev.size()) == nazev &&
            par[nazev.size()] == '=') {
            return std::string(par.substr(nazev.size() + 1));
        }
    }
    return {};
}

bool platnyKod(std::string_view kod) {
    if (kod.empty() || kod.size() > MAX_DELKA_KODU) {
        return false;
    }
    for (const char z : kod) {
        const bool pismeno = (z >= 'a' && z <= 'z') || (z >= 'A' && z <= 'Z');
        if (!pismeno && !(z >= '0' && z <= '9')) {
            return false;
        }
    }
    return true;
}

}  // namespace vorlenta
