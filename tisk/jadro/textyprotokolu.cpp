/*
 * Turns raw figures into the Czech texts of reports and result pages: times, places, dates,
 * decimal numbers and counts of laps. No state is kept between calls, and an absent time or place
 * becomes a dash.
 */
#include "textyprotokolu.h"

#include <cmath>
#include <cstdio>

#include "prevody.h"

namespace vorlenta {

namespace {

constexpr const char* POMLCKA = "\u2013";

// The number of a date's part without its leading zero: "09" -> "9".
std::string bezNuly(std::string_view cast) {
    while (cast.size() > 1 && cast.front() == '0') {
        cast.remove_prefix(1);
    }
    return std::string(cast);
}

// Checks only the length and the two hyphens, not the digits, which is enough for the fixed
// offsets used by the callers to stay inside the text.
bool jeDatum(std::string_view cas) {
    return cas.size() >= 10 && cas[4] == '-' && cas[7] == '-';
}

}  // namespace

std::string casKola(std::optional<std::int32_t> ms) {
    return ms ? CasNaText(*ms) : POMLCKA;
}

std::string casZavodu(std::optional<std::int64_t> ms) {
    return ms ? CasNaText(saturuj32(*ms)) : POMLCKA;
}

std::string textPoradi(std::optional<int> poradi) {
    return poradi ? std::to_string(*poradi) + "." : POMLCKA;
}

std::string denCesky(std::string_view cas) {
    if (!jeDatum(cas)) {
        return std::string(cas);
    }
    return bezNuly(cas.substr(8, 2)) + ". " + bezNuly(cas.substr(5, 2)) + ". " +
           std::string(cas.substr(0, 4));
}

std::string datumCesky(std::string_view cas) {
    std::string den = denCesky(cas);
    // The time needs 16 characters, up to the end of the minutes; seconds are dropped.
    if (jeDatum(cas) && cas.size() >= 16 && cas[10] == ' ') {
        den += " " + bezNuly(cas.substr(11, 2)) + ":" + std::string(cas.substr(14, 2));
    }
    return den;
}

std::string cisloCesky(double hodnota, int desetinnych) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", desetinnych, hodnota);
    std::string vysledek = text;
    const auto tecka = vysledek.find('.');
    // Zeros may be cut only after a point: "100" printed with no decimals must stay 100. With
    // three decimals, "12.500" becomes "12,5" and "15.000" becomes "15".
    if (tecka != std::string::npos) {
        while (vysledek.back() == '0') {
            vysledek.pop_back();
        }
        if (vysledek.back() == '.') {
            vysledek.pop_back();
        } else {
            vysledek[tecka] = ',';
        }
    }
    // A tiny negative such as -0.0001 prints as "-0.000" and is cut to "-0".
    return vysledek == "-0" ? "0" : vysledek;
}

std::string pocetKol(std::int64_t kol) {
    const char* slovo = kol == 1 ? "kolo" : (kol >= 2 && kol <= 4 ? "kola" : "kol");
    return std::to_string(kol) + " " + slovo;
}

}  // namespace vorlenta
