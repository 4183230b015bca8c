#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

namespace vorlenta {

// A picture file as the roster keeps it, whatever the user chose (BMP, PNG, JPEG, ...): a logo
// becomes a BMP within the board's 150 x 100 pixels (a larger one shrunk to fit, keeping its
// shape), a photo a JPEG of at most 480 pixels on its longer side, small enough for a phone.
// Empty when the file is no picture.
QByteArray logoZObrazku(const QString& cesta);
QByteArray fotkaZObrazku(const QString& cesta);

// A stored picture for the window, at most `velikost` pixels on its longer side.
QPixmap nahled(const std::string& bajty, int velikost);

}  // namespace vorlenta
