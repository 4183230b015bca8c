/*
 * Encodes a text with zakodujQr and paints its dark modules as squares on a white picture.
 */
#include "obrazekqr.h"

#include <QPainter>

#include "qrkod.h"

namespace vorlenta {

QImage obrazekQr(const QString& text, int modul) {
    const std::optional<QrKod> kod = zakodujQr(text.toStdString());
    if (!kod) {
        return {};
    }
    constexpr int OKRAJ = 4;
    // The border counts on both sides: 25 modules at 4 pixels each give (25 + 8) * 4 = 132 pixels.
    const int strana = (kod->sirka + 2 * OKRAJ) * modul;
    QImage obrazek(strana, strana, QImage::Format_RGB32);
    obrazek.fill(Qt::white);
    QPainter kresleni(&obrazek);
    for (int y = 0; y < kod->sirka; ++y) {
        for (int x = 0; x < kod->sirka; ++x) {
            if (kod->tmavy(x, y)) {
                kresleni.fillRect((x + OKRAJ) * modul, (y + OKRAJ) * modul, modul, modul,
                                  Qt::black);
            }
        }
    }
    return obrazek;
}

}  // namespace vorlenta
