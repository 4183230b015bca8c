#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vorlenta {

inline constexpr int POCET_NASTAVENI = 28;

// Indices into the settings list; the order is the line order of the INI file.
enum IndexNastaveni : int {
    MERITKO = 0,
    DELKA_DRAHY = 1,
    ZOBRAZENI_ZAVODNIKU = 2,
    AUTOMATICKE_POCITANI = 3,
    ZAVODNIK_1 = 4,  // racer r (0..7) has its name at 4 + 2r and its logo at 5 + 2r
    LOGO_1 = 5,
    POCET_KOL = 20,
    KOMUNIKACNI_PORT = 21,
    RYCHLOST_PRENOSU = 22,
    PARITA = 23,
    POCET_BITU = 24,
    STOP_BITY = 25,
    USPORADANI_ZAVODNIKU = 26,
    BAREVNE_SCHEMA = 27,
};

constexpr int indexJmena(int radek) {
    return ZAVODNIK_1 + 2 * radek;
}
constexpr int indexLoga(int radek) {
    return LOGO_1 + 2 * radek;
}

extern const std::array<std::string_view, POCET_NASTAVENI> listNames;
extern const std::array<std::string_view, POCET_NASTAVENI> tovarniNastaveni;

// The 28 settings texts (UTF-8), all empty until loaded, reset or edited.
class Nastaveni {
  public:
    std::string& operator[](int index) { return hodnoty_.at(static_cast<std::size_t>(index)); }
    const std::string& operator[](int index) const {
        return hodnoty_.at(static_cast<std::size_t>(index));
    }

    // Name and logo path of racer row 0..7.
    const std::string& jmeno(int radek) const { return (*this)[indexJmena(radek)]; }
    const std::string& logo(int radek) const { return (*this)[indexLoga(radek)]; }

    void nastavTovarni();

    // The INI text: 28 lines "key=value" each ended by CR LF.
    std::string SestavTextNastaveni() const;

    // Takes the values of an INI text. Returns the first key that is missing; the values of
    // the keys before it are already replaced, the rest are kept.
    std::optional<std::string> NactiTextNastaveni(std::string_view text);

    bool operator==(const Nastaveni&) const = default;

  private:
    std::array<std::string, POCET_NASTAVENI> hodnoty_{};
};

}  // namespace vorlenta
