/*
 * Builds a record of constant length by cutting each number to the width of its field, so that no
 * value can shift the fields after it.
 */
#include "zaznamjednotky.h"

namespace vorlenta::simulator {
namespace {

// The lower `sirka` decimal digits, with leading zeros.
void pripisCislice(std::string& text, std::uint64_t hodnota, std::size_t sirka) {
    text.resize(text.size() + sirka);
    for (std::size_t i = 0; i < sirka; ++i) {
        text[text.size() - 1 - i] = static_cast<char>('0' + hodnota % 10);
        hodnota /= 10;
    }
}

std::uint64_t bezZnamenka(std::int64_t hodnota, std::int64_t rozsah) {
    // The remainder in C++ takes the sign of the dividend, hence the second step: -3 with range
    // 100 gives -3, then 97.
    return static_cast<std::uint64_t>(((hodnota % rozsah) + rozsah) % rozsah);
}

}  // namespace

std::string zakodujZaznam(int kanal, const StavKanalu& stav) {
    std::string text;
    text.reserve(DELKA_ZAZNAMU_NA_LINCE);
    pripisCislice(text, bezZnamenka(kanal, 100), 2);
    pripisCislice(text, bezZnamenka(stav.nadrz, 10), 1);
    pripisCislice(text, bezZnamenka(stav.priznak, 10), 1);
    text += "000";
    pripisCislice(text, bezZnamenka(stav.cas, ROZSAH_CASU), 10);
    text += "\r\n";
    return text;
}

}  // namespace vorlenta::simulator
