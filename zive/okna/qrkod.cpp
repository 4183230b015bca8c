#include "qrkod.h"

#include <qrencode.h>

#include <memory>

namespace vorlenta {

std::optional<QrKod> zakodujQr(const std::string& text) {
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> qr(
        QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), &QRcode_free);
    if (!qr) {
        return std::nullopt;
    }
    QrKod kod;
    kod.sirka = qr->width;
    const auto pocet = static_cast<std::size_t>(qr->width) * static_cast<std::size_t>(qr->width);
    kod.moduly.reserve(pocet);
    // The lowest bit of each byte tells whether the module is dark.
    for (std::size_t i = 0; i < pocet; ++i) {
        kod.moduly.push_back((qr->data[i] & 1U) != 0);
    }
    return kod;
}

}  // namespace vorlenta
