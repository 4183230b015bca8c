#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace vorlenta {

// The codes by which the evening's file and the command line name the values of an enum: one
// table per enum, read both ways.
template <typename Vycet, std::size_t N>
struct TabulkaKodu {
    std::array<std::pair<Vycet, std::string_view>, N> polozky;

    // The code of a value; the first's for a value the table lacks.
    constexpr std::string_view kod(Vycet hodnota) const {
        for (const auto& [h, k] : polozky) {
            if (h == hodnota) {
                return k;
            }
        }
        return polozky[0].second;
    }
    // The value of a code; none for any other text.
    constexpr std::optional<Vycet> hodnota(std::string_view kod) const {
        for (const auto& [h, k] : polozky) {
            if (k == kod) {
                return h;
            }
        }
        return std::nullopt;
    }
};

}  // namespace vorlenta
