#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vorlenta {

// The board's rules for a logo: a Windows bitmap of at most 150 x 100 pixels.
inline constexpr std::int32_t NEJVETSI_SIRKA_LOGA = 150;
inline constexpr std::int32_t NEJVETSI_VYSKA_LOGA = 100;

struct RozmeryObrazku {
    std::int32_t sirka = 0;
    std::int32_t vyska = 0;
};

// The size a BMP file's header gives, or none for bytes that are no BMP (the board could not
// load them). A bitmap stored bottom-up or top-down has the same size.
std::optional<RozmeryObrazku> rozmeryBmp(std::string_view bajty);

// Whether the board shows the bytes as a logo: a BMP that fits the rules.
bool jePlatneLogo(std::string_view bajty);

}  // namespace vorlenta
