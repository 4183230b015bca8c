#include "bitmapaloga.h"

#include <cstdlib>

namespace vorlenta {

namespace {

std::uint32_t cti(std::string_view bajty, std::size_t od, std::size_t delka) {
    std::uint32_t hodnota = 0;
    for (std::size_t i = delka; i-- > 0;) {
        hodnota = (hodnota << 8U) | static_cast<unsigned char>(bajty[od + i]);
    }
    return hodnota;
}

}  // namespace

// The file header (14 bytes) is followed by the picture's header: the old one of 12 bytes with
// 16-bit sizes, or a newer one of at least 40 bytes with 32-bit ones, the height negative for
// a picture stored top-down.
std::optional<RozmeryObrazku> rozmeryBmp(std::string_view bajty) {
    if (bajty.size() < 26 || bajty.substr(0, 2) != "BM") {
        return std::nullopt;
    }
    const std::uint32_t hlavicka = cti(bajty, 14, 4);
    if (hlavicka == 12) {
        return RozmeryObrazku{static_cast<std::int32_t>(cti(bajty, 18, 2)),
                              static_cast<std::int32_t>(cti(bajty, 20, 2))};
    }
    if (hlavicka < 40 || bajty.size() < 26) {
        return std::nullopt;
    }
    const auto sirka = static_cast<std::int32_t>(cti(bajty, 18, 4));
    const auto vyska = static_cast<std::int32_t>(cti(bajty, 22, 4));
    if (sirka <= 0 || vyska == 0 || vyska == INT32_MIN) {
        return std::nullopt;
    }
    return RozmeryObrazku{sirka, std::abs(vyska)};
}

bool jePlatneLogo(std::string_view bajty) {
    const auto rozmery = rozmeryBmp(bajty);
    return rozmery && rozmery->sirka <= NEJVETSI_SIRKA_LOGA &&
           rozmery->vyska <= NEJVETSI_VYSKA_LOGA;
}

}  // namespace vorlenta
