/*
 * Converts between 32-bit numbers, times in milliseconds and their text forms, without keeping any
 * state. Both parsers gather digits in 64 bits and stop before a long run can overflow;
 * TextNaCislo then saturates, while TextNaCas rejects the whole text. CasNaText builds its parts
 * through CisloNaText and pads them by plain text length.
 */
#include "prevody.h"

#include <cmath>
#include <limits>

namespace vorlenta {
namespace {

constexpr auto kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr auto kMax32 = std::numeric_limits<std::int32_t>::max();

bool jeMezera(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool jeCislice(char c) {
    return c >= '0' && c <= '9';
}

std::string doplnNulami(std::int32_t cast, std::size_t delka) {
    std::string text = CisloNaText(cast);
    // The sign counts towards the length and zeros go in front of it: -5 at length 3 becomes
    // "0-5".
    if (text.size() < delka) {
        text.insert(0, delka - text.size(), '0');
    }
    return text;
}

}  // namespace

std::int32_t saturuj32(std::int64_t hodnota) {
    if (hodnota < kMin32) {
        return kMin32;
    }
    return hodnota > kMax32 ? kMax32 : static_cast<std::int32_t>(hodnota);
}

std::int32_t saturuj32(double hodnota) {
    // NaN fails both range comparisons below and would reach the cast, whose result is then
    // undefined.
    if (std::isnan(hodnota)) {
        return 0;
    }
    if (hodnota <= static_cast<double>(kMin32)) {
        return kMin32;
    }
    return hodnota >= static_cast<double>(kMax32) ? kMax32 : static_cast<std::int32_t>(hodnota);
}

std::string CisloNaText(std::int32_t cislo) {
    return std::to_string(cislo);
}

std::int32_t TextNaCislo(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && jeMezera(text[i])) {
        ++i;
    }
    bool zaporne = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        zaporne = text[i] == '-';
        ++i;
    }
    std::int64_t hodnota = 0;
    for (; i < text.size() && jeCislice(text[i]); ++i) {
        // Past the 32-bit range the result is fixed; stop growing so nothing overflows.
        if (hodnota <= std::int64_t{kMax32} + 1) {
            hodnota = hodnota * 10 + (text[i] - '0');
        }
    }
    // Negating in 64 bits lets "-2147483648" through exactly, although 2147483648 itself does not
    // fit in 32 bits.
    return saturuj32(zaporne ? -hodnota : hodnota);
}

std::string CasNaText(std::int32_t ms) {
    const std::int32_t minuty = ms / 60000;
    const std::int32_t sekundy = ms / 1000 - minuty * 60;
    const std::int32_t milisekundy = ms - (sekundy * 1000 + minuty * 60000);
    return doplnNulami(minuty, 1) + ":" + doplnNulami(sekundy, 2) + ":" +
           doplnNulami(milisekundy, 3);
}

std::optional<std::int32_t> TextNaCas(std::string_view text) {
    const std::size_t prvni = text.find(':');
    const std::size_t druha = prvni == std::string_view::npos ? prvni : text.find(':', prvni + 1);
    // Colon positions fix the widths: in "1:01:234" they are 1 and 4 of 8 characters, so the
    // distances are 3 and 4. Minutes may have any width but not none.
    if (druha == std::string_view::npos || druha - prvni != 3 || text.size() - druha != 4 ||
        prvni == 0) {
        return std::nullopt;
    }
    std::int64_t casti[3] = {};
    const std::string_view useky[3] = {text.substr(0, prvni), text.substr(prvni + 1, 2),
                                       text.substr(druha + 1)};
    for (int i = 0; i < 3; ++i) {
        for (const char c : useky[i]) {
            // The limit is tested before each digit is added, so a part stays below about 2.2e10
            // and the minutes times 60000 still fit in 64 bits.
            if (!jeCislice(c) || casti[i] > kMax32) {
                return std::nullopt;
            }
            casti[i] = casti[i] * 10 + (c - '0');
        }
    }
    const std::int64_t ms = casti[0] * 60000 + casti[1] * 1000 + casti[2];
    if (casti[1] > 59 || ms > kMax32) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(ms);
}

std::string CasNaMinuty(std::int64_t ms) {
    // The remainder decides the rounding, so nothing is added before the division that could
    // overflow: 1 ms gives 0 + 1, shown as "0:01".
    const std::int64_t sekundy = ms <= 0 ? 0 : ms / 1000 + (ms % 1000 != 0 ? 1 : 0);
    const std::string zbytek = std::to_string(sekundy % 60);
    return std::to_string(sekundy / 60) + ":" + (zbytek.size() < 2 ? "0" : "") + zbytek;
}

}  // namespace vorlenta
