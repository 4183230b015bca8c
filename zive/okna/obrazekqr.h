#pragma once

#include <QImage>
#include <QString>

namespace vorlenta {

// The text as a QR code picture to scan from the screen: black modules on white with the
// quiet zone of four modules around, each module `modul` pixels wide. A null image for a text
// no QR code holds.
QImage obrazekQr(const QString& text, int modul);

}  // namespace vorlenta
