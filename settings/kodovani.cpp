/*
 * Converts text between UTF-8 and Windows-1250 and decides which of the two a file's bytes are.
 * One table serves both directions: indexed by byte when decoding, searched by code point when
 * encoding. The strict UTF-8 decoder drives both the conversion to Windows-1250 and the detection,
 * so what counts as malformed is the same in each.
 */
#include "kodovani.h"

#include <array>
#include <cstdint>

namespace vorlenta {
namespace {

// Code points of the bytes 0x80..0xFF; the unassigned bytes keep their own value.
constexpr std::array<char16_t, 128> kHorniPolovina = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The lead byte carries the length and the top bits, each following byte six more. U+0159 is below
// 0x800, so it gives 0xC0 | 5 and 0x80 | 0x19, the bytes C5 99.
void pripojUtf8(std::string& cil, char32_t znak) {
    if (znak < 0x80) {
        cil += static_cast<char>(znak);
    } else if (znak < 0x800) {
        cil += static_cast<char>(0xC0 | (znak >> 6));
        cil += static_cast<char>(0x80 | (znak & 0x3F));
    } else if (znak < 0x10000) {
        cil += static_cast<char>(0xE0 | (znak >> 12));
        cil += static_cast<char>(0x80 | ((znak >> 6) & 0x3F));
        cil += static_cast<char>(0x80 | (znak & 0x3F));
    } else {
        cil += static_cast<char>(0xF0 | (znak >> 18));
        cil += static_cast<char>(0x80 | ((znak >> 12) & 0x3F));
        cil += static_cast<char>(0x80 | ((znak >> 6) & 0x3F));
        cil += static_cast<char>(0x80 | (znak & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when it is malformed
// (overlong forms, surrogates and values above U+10FFFF count as malformed).
std::size_t dekodujZnak(std::string_view text, std::size_t i, char32_t& znak) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    std::size_t delka = 0;
    // The smallest code point that needs this length. C0 80 would decode to 0, which is below
    // 0x80, and is therefore refused as overlong.
    char32_t minimum = 0;
    if (b0 < 0x80) {
        znak = b0;
        return 1;
    }
    if ((b0 & 0xE0) == 0xC0) {
        delka = 2, znak = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        delka = 3, znak = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        delka = 4, znak = b0 & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is refused here, before the loop could read past
    // it.
    if (i + delka > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < delka; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        znak = (znak << 6) | (b & 0x3F);
    }
    // Can be tested only once all bits are joined: ED A0 80 has a valid shape but yields 0xD800, a
    // surrogate.
    const bool nahradni = znak >= 0xD800 && znak <= 0xDFFF;
    if (znak < minimum || znak > 0x10FFFF || nahradni) {
        return 0;
    }
    return delka;
}

char znakCp1250(char32_t znak) {
    if (znak < 0x80) {
        return static_cast<char>(znak);
    }
    // The position in the table gives the byte: U+0159 stands at index 120, so the result is 0x80
    // + 120 = 0xF8.
    for (std::size_t k = 0; k < kHorniPolovina.size(); ++k) {
        if (kHorniPolovina[k] == znak) {
            return static_cast<char>(0x80 + k);
        }
    }
    return '?';
}

}  // namespace

std::string utf8NaCp1250(std::string_view utf8) {
    std::string vysledek;
    vysledek.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t znak = 0;
        const std::size_t delka = dekodujZnak(utf8, i, znak);
        if (delka == 0) {
            // Only one byte is skipped, so decoding resumes at the next possible lead byte. A text
            // ending in the cut sequence E2 82 gives two question marks.
            vysledek += '?';
            ++i;
            continue;
        }
        vysledek += znakCp1250(znak);
        i += delka;
    }
    return vysledek;
}

std::string cp1250NaUtf8(std::string_view cp1250) {
    std::string vysledek;
    vysledek.reserve(cp1250.size() + cp1250.size() / 4);
    for (const char c : cp1250) {
        // char may be signed; without this cast, bytes from 0x80 up could turn negative and miss
        // the table.
        const auto b = static_cast<unsigned char>(c);
        pripojUtf8(vysledek, b < 0x80 ? char32_t{b} : char32_t{kHorniPolovina[b - 0x80]});
    }
    return vysledek;
}

// One malformed sequence rejects the whole text. Pure ASCII also returns false, which costs
// nothing in textZeSouboru because ASCII bytes read the same in both encodings.
bool jeVicebajtoveUtf8(std::string_view bajty) {
    bool vicebajtove = false;
    for (std::size_t i = 0; i < bajty.size();) {
        char32_t znak = 0;
        const std::size_t delka = dekodujZnak(bajty, i, znak);
        if (delka == 0) {
            return false;
        }
        vicebajtove = vicebajtove || delka > 1;
        i += delka;
    }
    return vicebajtove;
}

std::string textZeSouboru(std::string_view bajty) {
    // Windows editors begin a UTF-8 file with a byte order mark; it is no part of the text.
    constexpr std::string_view kZnackaUtf8 = "\xEF\xBB\xBF";
    if (bajty.starts_with(kZnackaUtf8)) {
        bajty.remove_prefix(kZnackaUtf8.size());
    }
    // A lone F8 is not valid UTF-8, so such a text is read as Windows-1250 and the byte becomes
    // U+0159.
    return jeVicebajtoveUtf8(bajty) ? std::string(bajty) : cp1250NaUtf8(bajty);
}

}  // namespace vorlenta
