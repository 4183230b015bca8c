#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace vorlenta {

// The row of an enum's table of texts (one row a value, the value in the member `klic`) that
// stands for the value; the first row for a value the table lacks.
template <typename Radek, std::size_t N, typename Hodnota>
const Radek& radekTabulky(const std::array<Radek, N>& tabulka, Hodnota Radek::*klic,
                          Hodnota hodnota) {
    for (const Radek& radek : tabulka) {
        if (radek.*klic == hodnota) {
            return radek;
        }
    }
    return tabulka.front();
}

// The value whose row has the code `kod` (in the member `kod`); none for a code the table lacks.
template <typename Radek, std::size_t N, typename Hodnota>
std::optional<Hodnota> hodnotaZKodu(const std::array<Radek, N>& tabulka, Hodnota Radek::*klic,
                                    std::string_view kod) {
    for (const Radek& radek : tabulka) {
        if (radek.kod == kod) {
            return radek.*klic;
        }
    }
    return std::nullopt;
}

}  // namespace vorlenta
