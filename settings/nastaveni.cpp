/*
 * Holds the setting names and factory values and converts the settings to and from INI text. Both
 * tables and hodnoty_ share one index, which ties a key to its value when writing, loading and
 * resetting.
 */
#include "nastaveni.h"

namespace vorlenta {

// The order must match IndexNastaveni and tovarniNastaveni: index 20 is POCET_KOL here, with the
// factory value "12" there.
const std::array<std::string_view, POCET_NASTAVENI> listNames = {
    "Meritko",   "DelkaDrahy",      "ZobrazeniZavodniku",  "AutomatickePocitaniVyjetiZDrahy",
    "Zavodnik1", "Logo1",           "Zavodnik2",           "Logo2",
    "Zavodnik3", "Logo3",           "Zavodnik4",           "Logo4",
    "Zavodnik5", "Logo5",           "Zavodnik6",           "Logo6",
    "Zavodnik7", "Logo7",           "Zavodnik8",           "Logo8",
    "PocetKol",  "KomunikacniPort", "RychlostPrenosu",     "Parita",
    "PocetBitu", "StopBity",        "UsporadaniZavodniku", "BarevneSchema",
};

const std::array<std::string_view, POCET_NASTAVENI> tovarniNastaveni = {
    "32", "20",   "1",         "0",        "Závodník 1", "",           "Závodník 2", "",  "", "",
    "",   "",     "",          "",         "",           "",           "",           "",  "", "",
    "12", "COM1", "CBR_57600", "NOPARITY", "8",          "ONESTOPBIT", "0",          "0",
};

namespace {

constexpr std::string_view kKonecRadku = "\r\n";

// A key counts only where it begins a line, so that a value such as a racer called "Logo1"
// cannot stand in for the key of another setting.
std::size_t najdiKlic(std::string_view text, std::string_view klic) {
    // In "Zavodnik1=Logo1" followed by CR LF and "Logo1=", the match at 10 follows '=' and is
    // passed over; the one at 17 follows a line feed and counts.
    for (std::size_t od = 0;; ++od) {
        od = text.find(klic, od);
        if (od == std::string_view::npos || od == 0 || text[od - 1] == '\n') {
            return od;
        }
    }
}

}  // namespace

void Nastaveni::nastavTovarni() {
    for (std::size_t i = 0; i < hodnoty_.size(); ++i) {
        hodnoty_[i] = tovarniNastaveni[i];
    }
}

std::string Nastaveni::SestavTextNastaveni() const {
    std::string text;
    for (std::size_t i = 0; i < hodnoty_.size(); ++i) {
        text.append(listNames[i]).append("=").append(hodnoty_[i]).append(kKonecRadku);
    }
    return text;
}

std::optional<std::string> Nastaveni::NactiTextNastaveni(std::string_view text) {
    // Text after the first NUL is ignored; without a NUL, find returns npos and substr keeps
    // everything.
    text = text.substr(0, text.find('\0'));
    for (std::size_t i = 0; i < hodnoty_.size(); ++i) {
        // Each search starts from the beginning, so lines may come in any order and the first of
        // duplicate keys wins.
        const std::size_t klic = najdiKlic(text, listNames[i]);
        if (klic == std::string_view::npos) {
            return std::string(listNames[i]);
        }
        // The one character after the key (normally '=') is skipped without a look.
        const std::size_t zacatek = klic + listNames[i].size() + 1;
        // When a key is the very end of the text, zacatek lies one past it; the value is then
        // empty, as it is when no CR LF follows.
        const std::size_t konec =
            zacatek <= text.size() ? text.find(kKonecRadku, zacatek) : std::string_view::npos;
        hodnoty_[i] = konec == std::string_view::npos
                          ? std::string()
                          : std::string(text.substr(zacatek, konec - zacatek));
    }
    return std::nullopt;
}

}  // namespace vorlenta
