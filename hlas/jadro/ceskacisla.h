#pragma once

#include <cstdint>
#include <string>

namespace vorlenta {

// Czech numbers in words, as a speaker says them. A speech engine reads digits without knowing
// what they count, so "21 kol" or "3,64" come out wrong; these give the words with the forms
// the counted thing asks for.

// The grammatical gender of what is counted or ranked: "jeden závodník", "jedna minuta",
// "jedno kolo"; "druhý", "druhá", "druhé".
enum class Rod { muzsky, zensky, stredni };

// The three forms a Czech noun takes after a number: 1, 2 to 4, 5 and more (and 0).
struct TvaryPoctu {
    const char* jeden;  // "kolo"
    const char* dva;    // "kola"
    const char* pet;    // "kol"
    Rod rod;
};

inline constexpr TvaryPoctu KOLA{"kolo", "kola", "kol", Rod::stredni};
inline constexpr TvaryPoctu MINUTY{"minuta", "minuty", "minut", Rod::zensky};
inline constexpr TvaryPoctu SEKUNDY{"sekunda", "sekundy", "sekund", Rod::zensky};
// The whole part of a decimal number: "jedna celá", "tři celé", "pět celých".
inline constexpr TvaryPoctu CELE{"celá", "celé", "celých", Rod::zensky};

// A cardinal number: "nula", "jedno", "dvě", "dvacet jedna", "sto dvě", "dva tisíce". One and
// two agree with the gender; after tens "jedna" stays as it is ("dvacet jedna kol").
std::string cislovka(std::int64_t n, Rod rod = Rod::muzsky);

// An ordinal number from 1 to 999: "první", "druhá", "dvacátý první", "stý". Others come back
// as the cardinal number.
std::string radovaCislovka(std::int64_t n, Rod rod = Rod::muzsky);

// The number with the noun in the form it asks for: "jedno kolo", "dvě kola", "pět kol",
// "dvacet jedna kol", "dvacet dvě kola", "sto jedno kolo".
std::string pocet(std::int64_t n, const TvaryPoctu& tvary);
// The noun's form alone: "kolo", "kola" or "kol".
const char* tvarPoctu(std::int64_t n, const TvaryPoctu& tvary);
inline std::string pocetKol(std::int64_t n) {
    return pocet(n, KOLA);
}

// A lap time as a speaker reads it, in hundredths (the thousandths cut off, as timing does):
// "tři celé šedesát čtyři" for 3.64 s, "jedna minuta dvanáct celých pět" for 1:12.50.
struct CastiCasu {
    std::int32_t minuty = 0;   // 0: no minutes are said
    std::int32_t sekundy = 0;  // 0..59
    std::int32_t setiny = 0;   // 0..99
    std::string slovaMinut;    // "jedna minuta"; empty without minutes
    std::string slovaSekund;   // "dvanáct celých"
    std::string slovaSetin;    // "pět", "nula pět", "šedesát čtyři"
};
CastiCasu castiCasu(std::int32_t ms);
std::string casKola(std::int32_t ms);

}  // namespace vorlenta
