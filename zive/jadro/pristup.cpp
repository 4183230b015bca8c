/*
 * Compares a given code with the expected one, checks a code's length and characters, and draws
 * new codes and hex tokens from std::random_device, with no state kept between calls.
 */
#include "pristup.h"

#include <random>

namespace vorlenta {

bool stejneKody(std::string_view zadany, std::string_view kod) {
    // A length mismatch sets a bit that no later OR can clear, so a longer input with the right
    // beginning still fails. The loop runs over `kod` whatever it finds; a shorter input is padded
    // with zeros.
    unsigned rozdil = zadany.size() == kod.size() ? 0U : 1U;
    for (std::size_t i = 0; i < kod.size(); ++i) {
        const char z = i < zadany.size() ? zadany[i] : '\0';
        rozdil |= static_cast<unsigned char>(z ^ kod[i]);
    }
    return rozdil == 0;
}

bool platnyKod(std::string_view kod) {
    if (kod.size() < MIN_DELKA_KODU || kod.size() > MAX_DELKA_KODU) {
        return false;
    }
    for (const char z : kod) {
        const bool pismeno = (z >= 'a' && z <= 'z') || (z >= 'A' && z <= 'Z');
        if (!pismeno && !(z >= '0' && z <= '9')) {
            return false;
        }
    }
    return true;
}

std::string nahodnyKod() {
    constexpr std::string_view ZNAKY = "abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    constexpr std::size_t DELKA = 10;
    std::random_device zdroj;
    std::uniform_int_distribution<std::size_t> znak(0, ZNAKY.size() - 1);
    std::string kod;
    for (std::size_t i = 0; i < DELKA; ++i) {
        kod += ZNAKY[znak(zdroj)];
    }
    return kod;
}

std::string nahodnyToken(std::size_t bajtu) {
    constexpr std::string_view HEX = "0123456789abcdef";
    std::random_device zdroj;
    std::uniform_int_distribution<int> bajt(0, 255);
    std::string token;
    for (std::size_t i = 0; i < bajtu; ++i) {
        const int b = bajt(zdroj);
        // The high half goes first: 175 gives "af", so the token has 2 * `bajtu` characters.
        token += HEX[static_cast<std::size_t>(b >> 4)];
        token += HEX[static_cast<std::size_t>(b & 15)];
    }
    return token;
}

}  // namespace vorlenta
