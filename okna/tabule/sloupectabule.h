#pragma once

#include <array>

namespace vorlenta {

inline constexpr int POCET_SLOUPCU_TABULE = 11;
inline constexpr int VYSKA_NADPISU = 50;  // the header band above the first row
inline constexpr int PRUH_JEDNOTEK = 30;  // the unit strip at the bottom of columns 4..8
inline constexpr int BEZ_MINIMA = -1;

// Which of the scheme's colours fills a column's cells.
enum class PozadiSloupce { bila, prvni, druha };

// One column of the board: its header, background, width rule and header line count.
struct SloupecTabule {
    const char* nadpis;
    PozadiSloupce pozadi;
    int minSirka;  // a column narrower than this share is held at this width
    int procento;  // share of the width; the eleven add up to 100
    int pocetRadku;
    const char* jednotka;  // unit text under the value, or nullptr
};

// The header texts keep their line breaks and the space after each, as users know them.
inline constexpr std::array<SloupecTabule, POCET_SLOUPCU_TABULE> SLOUPCE_TABULE{{
    {"Akce:", PozadiSloupce::bila, BEZ_MINIMA, 4, 1, nullptr},
    {"Pořadí:", PozadiSloupce::prvni, BEZ_MINIMA, 4, 1, nullptr},
    {"Jméno závodníka\n (logo):", PozadiSloupce::bila, 150, 15, 2, nullptr},
    {"Počet zajetých\n kol:", PozadiSloupce::prvni, BEZ_MINIMA, 8, 2, nullptr},
    {"Čas posledního\n kola:", PozadiSloupce::druha, BEZ_MINIMA, 8, 2, "m:s:ms"},
    // "Rrůměrná" is the board's header as users know it.
    {"Rrůměrná\n rychlost\n posledního kola:", PozadiSloupce::prvni, BEZ_MINIMA, 9, 3, "km/h"},
    {"Čas nejrychlejšího\n kola:", PozadiSloupce::druha, BEZ_MINIMA, 9, 2, "m:s:ms"},
    {"Maximální rychlost\n nejrychlejšího\n kola:", PozadiSloupce::prvni, BEZ_MINIMA, 12, 3,
     "km/h"},
    {"Ztráty na vedoucího\n závodníka (počet kol [čas]):", PozadiSloupce::druha, BEZ_MINIMA, 13, 2,
     "kola [ m:s:ms ]"},
    {"Stav nádrže:", PozadiSloupce::bila, 100, 10, 1, nullptr},
    {"Prapory a\n ostatní značky:", PozadiSloupce::bila, 80, 8, 2, nullptr},
}};

// Columns by what they show.
inline constexpr int SLOUPEC_AKCE = 0;
inline constexpr int SLOUPEC_TABULE_PORADI = 1;
inline constexpr int SLOUPEC_TABULE_JMENO = 2;
inline constexpr int SLOUPEC_TABULE_KOLA = 3;
inline constexpr int SLOUPEC_TABULE_RYCHLOST = 5;
inline constexpr int SLOUPEC_TABULE_MAX_RYCHLOST = 7;
inline constexpr int SLOUPEC_TABULE_ZTRATA = 8;
inline constexpr int SLOUPEC_TABULE_NADRZ = 9;
inline constexpr int SLOUPEC_TABULE_PRAPOR = 10;

}  // namespace vorlenta
