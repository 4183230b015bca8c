/*
 * Judges a POST by its header values, lowercased first because host names and media types ignore
 * case.
 */
#include "pozadavekreditele.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace vorlenta {
namespace {

std::string malymi(std::string_view text) {
    std::string vysledek(text);
    // tolower is undefined for negative values, hence the unsigned char.
    std::transform(vysledek.begin(), vysledek.end(), vysledek.begin(),
                   [](unsigned char z) { return static_cast<char>(std::tolower(z)); });
    return vysledek;
}

}  // namespace

bool stejnyPuvod(std::string_view origin, std::string_view host) {
    // Browsers send the literal "null" for an origin they will not name.
    if (origin.empty() || host.empty() || origin == "null") {
        return false;
    }
    return malymi(origin) == "http://" + malymi(host);
}

bool jeJson(std::string_view typObsahu) {
    // Without a semicolon find gives npos and substr keeps the whole text. Spaces left before a
    // semicolon are cut off below.
    const std::string typ = malymi(typObsahu.substr(0, typObsahu.find(';')));
    const auto konec = typ.find_last_not_of(' ');
    return konec != std::string::npos && typ.substr(0, konec + 1) == "application/json";
}

}  // namespace vorlenta
