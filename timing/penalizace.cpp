/*
 * Turns penalty kinds and jump-start reactions into their text codes and back, adds up what stands
 * against one racer, and checks the text of a reason. Each pair of conversions reads the same
 * small table, so both directions agree. The reason check rests on a strict UTF-8 walk that counts
 * characters. Nothing here keeps state between calls.
 */
#include "penalizace.h"

#include "hlaseni.h"
#include "tabulkatextu.h"

namespace vorlenta {

namespace {

struct TextyPenalizace {
    DruhPenalizace druh;
    std::string_view kod;
};

// The size follows VSECHNY_PENALIZACE: a row too many does not compile, but a row too few would
// leave an entry with an empty code.
constexpr std::array<TextyPenalizace, VSECHNY_PENALIZACE.size()> TEXTY_PENALIZACI{{
    {DruhPenalizace::cas, "cas"},
    {DruhPenalizace::kola, "kola"},
    {DruhPenalizace::varovani, "varovani"},
    {DruhPenalizace::ulityStart, "ulity_start"},
}};

struct TextyReakce {
    ReakceNaUlityStart reakce;
    std::string_view kod;
};

constexpr std::array<TextyReakce, 3> TEXTY_REAKCI{{
    {ReakceNaUlityStart::otazka, "otazka"},
    {ReakceNaUlityStart::penalizace, "penalizace"},
    {ReakceNaUlityStart::bezReakce, "bez_reakce"},
}};

// The length of a UTF-8 sequence that begins with this byte; 0 for a byte that begins none.
std::size_t delkaZnaku(unsigned char b) {
    if (b < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could begin only overlong forms.
    if (b >= 0xC2 && b <= 0xDF) {
        return 2;
    }
    if (b >= 0xE0 && b <= 0xEF) {
        return 3;
    }
    return b >= 0xF0 && b <= 0xF4 ? 4 : 0;
}

// The number of characters of well-formed UTF-8 (overlong forms, surrogates and values beyond
// U+10FFFF refused); none for anything else.
std::optional<std::size_t> pocetZnaku(std::string_view text) {
    std::size_t znaku = 0;
    for (std::size_t i = 0; i < text.size(); ++znaku) {
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t delka = delkaZnaku(b);
        // The length is tested before the following bytes are read, so a sequence cut off at the
        // end is refused without reading past the text.
        if (delka == 0 || i + delka > text.size()) {
            return std::nullopt;
        }
        for (std::size_t j = 1; j < delka; ++j) {
            if ((static_cast<unsigned char>(text[i + j]) & 0xC0) != 0x80) {
                return std::nullopt;
            }
        }
        // After four lead bytes the second byte decides: E0 80 would be overlong, ED A0 a
        // surrogate, F4 90 beyond U+10FFFF.
        const auto druhy = static_cast<unsigned char>(delka > 1 ? text[i + 1] : 0);
        if ((b == 0xE0 && druhy < 0xA0) || (b == 0xED && druhy > 0x9F) ||
            (b == 0xF0 && druhy < 0x90) || (b == 0xF4 && druhy > 0x8F)) {
            return std::nullopt;
        }
        i += delka;
    }
    return znaku;
}

}  // namespace

SoucetPenalizaci soucetPenalizaci(const std::vector<UdelenaPenalizace>& penalizace,
                                  std::int32_t kanal) {
    SoucetPenalizaci soucet;
    for (const UdelenaPenalizace& u : penalizace) {
        const Penalizace& p = u.penalizace;
        if (p.kanal != kanal) {
            continue;
        }
        // Set before the cancelled ones are skipped, so a jump start taken back still counts as
        // given.
        soucet.ulityStart = soucet.ulityStart || p.druh == DruhPenalizace::ulityStart;
        if (u.zrusena) {
            continue;
        }
        if (p.casova()) {
            // Seconds become milliseconds: penalties of 5 and 10 seconds give 15000.
            soucet.ms += p.pocet * 1000;
        } else if (p.druh == DruhPenalizace::kola) {
            soucet.kola += p.pocet;
        } else {
            ++soucet.varovani;
        }
    }
    return soucet;
}

std::string_view kodPenalizace(DruhPenalizace druh) {
    return radekTabulky(TEXTY_PENALIZACI, &TextyPenalizace::druh, druh).kod;
}

std::optional<DruhPenalizace> penalizaceZKodu(std::string_view kod) {
    return hodnotaZKodu(TEXTY_PENALIZACI, &TextyPenalizace::druh, kod);
}

std::string_view kodReakce(ReakceNaUlityStart reakce) {
    return radekTabulky(TEXTY_REAKCI, &TextyReakce::reakce, reakce).kod;
}

std::optional<ReakceNaUlityStart> reakceZKodu(std::string_view kod) {
    return hodnotaZKodu(TEXTY_REAKCI, &TextyReakce::reakce, kod);
}

std::optional<std::string> vadaDuvodu(std::string_view duvod) {
    // Goes first because the length test below needs the character count.
    const std::optional<std::size_t> znaku = pocetZnaku(duvod);
    if (!znaku) {
        return hlaseni::DUVOD_NENI_TEXT;
    }
    for (const char znak : duvod) {
        const auto b = static_cast<unsigned char>(znak);
        // Bytes of longer sequences are 0x80 or more, so this matches only single-byte characters.
        if (b < 0x20 || b == 0x7F) {
            return hlaseni::DUVOD_RIDICI_ZNAKY;
        }
    }
    if (*znaku > NEJDELSI_DUVOD) {
        return hlaseni::DUVOD_DLOUHY;
    }
    // An empty reason ends here too, since nothing other than a blank is found.
    if (duvod.find_first_not_of(' ') == std::string_view::npos) {
        return hlaseni::DUVOD_CHYBI;
    }
    return std::nullopt;
}

}  // namespace vorlenta
