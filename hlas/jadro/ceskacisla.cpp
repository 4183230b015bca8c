/*
 * Spells whole numbers, ordinals, counted nouns and lap times in Czech, matching gender and noun
 * form. cislovka cuts a number into milliards, millions, thousands and a rest below 1000; rad
 * spells the larger groups by calling cislovka again for their count, and doTisice takes the rest
 * from the word tables. castiCasu builds the words of a time from the same functions and casKola
 * joins them. No state is kept between calls.
 */
#include "ceskacisla.h"

#include <algorithm>
#include <array>

namespace vorlenta {

namespace {

constexpr std::array<const char*, 20> JEDNOTKY = {
    "nula",    "jeden",   "dva",      "tři",      "čtyři",    "pět",       "šest",
    "sedm",    "osm",     "devět",    "deset",    "jedenáct", "dvanáct",   "třináct",
    "čtrnáct", "patnáct", "šestnáct", "sedmnáct", "osmnáct",  "devatenáct"};
// Indexed by the tens digit. 0 and 1 are empty, as numbers below 20 come whole from JEDNOTKY.
constexpr std::array<const char*, 10> DESITKY = {"",         "",         "dvacet",  "třicet",
                                                 "čtyřicet", "padesát",  "šedesát", "sedmdesát",
                                                 "osmdesát", "devadesát"};
constexpr std::array<const char*, 10> STOVKY = {"",          "sto",      "dvě stě",  "tři sta",
                                                "čtyři sta", "pět set",  "šest set", "sedm set",
                                                "osm set",   "devět set"};

constexpr std::array<const char*, 20> RADOVE_JEDNOTKY = {
    "nultý",    "první",    "druhý",     "třetí",     "čtvrtý",    "pátý",       "šestý",
    "sedmý",    "osmý",     "devátý",    "desátý",    "jedenáctý", "dvanáctý",   "třináctý",
    "čtrnáctý", "patnáctý", "šestnáctý", "sedmnáctý", "osmnáctý",  "devatenáctý"};
constexpr std::array<const char*, 10> RADOVE_DESITKY = {
    "",         "",         "dvacátý",    "třicátý",   "čtyřicátý",
    "padesátý", "šedesátý", "sedmdesátý", "osmdesátý", "devadesátý"};
constexpr std::array<const char*, 10> RADOVE_STOVKY = {
    "",        "stý",      "dvoustý",  "třístý",  "čtyřstý",
    "pětistý", "šestistý", "sedmistý", "osmistý", "devítistý"};

void pripoj(std::string& text, const std::string& slovo) {
    if (slovo.empty()) {
        return;
    }
    if (!text.empty()) {
        text += ' ';
    }
    text += slovo;
}

// One and two on their own agree with the gender; in "dvacet jedna" the one stays as it is.
std::string jednotky(std::int64_t n, Rod rod, bool poDesitkach) {
    if (n == 1) {
        if (poDesitkach) {
            return "jedna";
        }
        return rod == Rod::muzsky ? "jeden" : rod == Rod::zensky ? "jedna" : "jedno";
    }
    if (n == 2) {
        return rod == Rod::muzsky ? "dva" : "dvě";
    }
    return JEDNOTKY[static_cast<std::size_t>(n)];
}

// 1..999.
std::string doTisice(std::int64_t n, Rod rod) {
    // 342 in the masculine takes STOVKY[3], then DESITKY[4], then the unit 2: "tři sta čtyřicet
    // dva".
    std::string text = STOVKY[static_cast<std::size_t>(n / 100)];
    const std::int64_t zbytek = n % 100;
    if (zbytek >= 20) {
        pripoj(text, DESITKY[static_cast<std::size_t>(zbytek / 10)]);
        if (zbytek % 10 != 0) {
            pripoj(text, jednotky(zbytek % 10, rod, true));
        }
    } else if (zbytek != 0) {
        pripoj(text, jednotky(zbytek, rod, false));
    }
    return text;
}

// The form of the noun: 1 (also 101, 1001) takes the singular, 2 to 4 (also 22, 103) the
// plural, everything else (0, 5..20, 21, 25) the genitive plural.
const char* tvar(std::int64_t n, const TvaryPoctu& tvary) {
    const std::int64_t jednotky = n % 10;
    const std::int64_t desitky = (n % 100) / 10;
    if (jednotky == 1 && desitky == 0 && n != 0) {
        return tvary.jeden;
    }
    // 12 to 14 end like 2 to 4, but their tens digit of 1 sends them to the last form. n must not
    // be negative, or its remainders would miss both tests.
    if (jednotky >= 2 && jednotky <= 4 && desitky != 1) {
        return tvary.dva;
    }
    return tvary.pet;
}

// Thousands and millions, each as a counted noun: "tisíc", "dva tisíce", "pět milionů".
std::string rad(std::int64_t pocetRadu, const TvaryPoctu& tvary, bool jedenBezCisla) {
    // Only the thousands ask for this: 1000 is "tisíc", while 1000000 is "jeden milion".
    if (pocetRadu == 1 && jedenBezCisla) {
        return tvary.jeden;
    }
    // The count may itself exceed a thousand, as for 5000 milliards; the recursion ends because
    // each count is at least a thousand times smaller than the number it came from.
    return cislovka(pocetRadu, tvary.rod) + ' ' + tvar(pocetRadu, tvary);
}

// "druhý" -> "druhá", "druhé"; "první" and "třetí" stay.
std::string vRodu(std::string slovo, Rod rod) {
    // In UTF-8 the letter takes more than one byte, so the ending is measured and replaced as a
    // string.
    static const std::string TVRDE = "ý";
    if (rod == Rod::muzsky || slovo.size() < TVRDE.size() ||
        slovo.compare(slovo.size() - TVRDE.size(), TVRDE.size(), TVRDE) != 0) {
        return slovo;
    }
    slovo.replace(slovo.size() - TVRDE.size(), TVRDE.size(), rod == Rod::zensky ? "á" : "é");
    return slovo;
}

}  // namespace

std::string cislovka(std::int64_t n, Rod rod) {
    if (n < 0) {
        // INT64_MIN cannot be negated without overflow, so INT64_MAX, one less in size, is spelled
        // for it.
        return "minus " + cislovka(n == INT64_MIN ? INT64_MAX : -n, rod);
    }
    if (n == 0) {
        return JEDNOTKY[0];
    }
    static constexpr TvaryPoctu MILIONY{"milion", "miliony", "milionů", Rod::muzsky};
    static constexpr TvaryPoctu MILIARDY{"miliarda", "miliardy", "miliard", Rod::zensky};
    static constexpr TvaryPoctu TISICE{"tisíc", "tisíce", "tisíc", Rod::muzsky};
    std::string text;
    if (n >= 1'000'000'000) {
        text = rad(n / 1'000'000'000, MILIARDY, false);
        n %= 1'000'000'000;
    }
    if (n >= 1'000'000) {
        pripoj(text, rad(n / 1'000'000, MILIONY, false));
        n %= 1'000'000;
    }
    if (n >= 1000) {
        pripoj(text, rad(n / 1000, TISICE, true));
        n %= 1000;
    }
    if (n != 0) {
        // The caller's gender reaches only this last group; the larger ones agree with their own
        // noun: 2002 in the feminine is "dva tisíce dvě".
        pripoj(text, doTisice(n, rod));
    }
    return text;
}

std::string radovaCislovka(std::int64_t n, Rod rod) {
    if (n < 1 || n > 999) {
        return cislovka(n, rod);
    }
    std::string text;
    // Each part is an ordinal of its own: 125 gives "stý dvacátý pátý".
    pripoj(text, vRodu(RADOVE_STOVKY[static_cast<std::size_t>(n / 100)], rod));
    const std::int64_t zbytek = n % 100;
    if (zbytek >= 20) {
        pripoj(text, vRodu(RADOVE_DESITKY[static_cast<std::size_t>(zbytek / 10)], rod));
        if (zbytek % 10 != 0) {
            pripoj(text, vRodu(RADOVE_JEDNOTKY[static_cast<std::size_t>(zbytek % 10)], rod));
        }
    } else if (zbytek != 0) {
        pripoj(text, vRodu(RADOVE_JEDNOTKY[static_cast<std::size_t>(zbytek)], rod));
    }
    return text;
}

const char* tvarPoctu(std::int64_t n, const TvaryPoctu& tvary) {
    // The remainder is taken before the sign is turned, so INT64_MIN does not overflow, and the
    // last two digits that choose the form are kept.
    return tvar(n < 0 ? -(n % 1000) : n, tvary);
}

std::string pocet(std::int64_t n, const TvaryPoctu& tvary) {
    return cislovka(n, tvary.rod) + ' ' + tvarPoctu(n, tvary);
}

CastiCasu castiCasu(std::int32_t ms) {
    CastiCasu casti;
    // Negative times count as zero, and the thousandths are cut, not rounded: 65439 ms gives 6543,
    // that is 1 minute, 5 seconds and 43 hundredths.
    const std::int32_t setiny = std::max(ms, 0) / 10;
    casti.minuty = setiny / 6000;
    casti.sekundy = (setiny / 100) % 60;
    casti.setiny = setiny % 100;
    if (casti.minuty > 0) {
        casti.slovaMinut = pocet(casti.minuty, MINUTY);
    }
    // "nula celá pět" rather than "nula celých".
    casti.slovaSekund =
        casti.sekundy == 0 ? cislovka(0) + ' ' + CELE.jeden : pocet(casti.sekundy, CELE);
    if (casti.setiny == 0) {
        casti.slovaSetin = cislovka(0);
    } else if (casti.setiny % 10 == 0) {
        // Read as a decimal fraction, 50 hundredths are 5 tenths, so the final zero is not spoken.
        casti.slovaSetin = cislovka(casti.setiny / 10, Rod::zensky);
    } else if (casti.setiny < 10) {
        // 5 hundredths keep the leading zero, "nula pět", to differ from 50.
        casti.slovaSetin = cislovka(0) + ' ' + cislovka(casti.setiny, Rod::zensky);
    } else {
        casti.slovaSetin = cislovka(casti.setiny, Rod::zensky);
    }
    return casti;
}

std::string casKola(std::int32_t ms) {
    const CastiCasu casti = castiCasu(ms);
    std::string text = casti.slovaMinut;
    pripoj(text, casti.slovaSekund);
    pripoj(text, casti.slovaSetin);
    return text;
}

}  // namespace vorlenta
