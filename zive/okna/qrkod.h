#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorlenta {

// A QR code as its square of modules, for the address that a phone scans.
struct QrKod {
    int sirka = 0;             // modules per side, without the quiet zone around
    std::vector<bool> moduly;  // row by row; true is dark

    bool tmavy(int x, int y) const {
        return moduly[static_cast<std::size_t>(y) * static_cast<std::size_t>(sirka) +
                      static_cast<std::size_t>(x)];
    }
};

// The text as a QR code (libqrencode, error correction level M, the smallest version that
// holds it); none for a text too long for any version.
std::optional<QrKod> zakodujQr(const std::string& text);

}  // namespace vorlenta
