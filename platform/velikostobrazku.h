#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace vorlenta {

// A bitmap's size read from its file header alone, so that a huge picture is known by its size
// without being decoded into memory. Invalid when the file is missing or not a bitmap.
QSize velikostBitmapy(const QString& cesta);

// The whole bitmap, decoded; null when it cannot be read to the end.
QImage nactiBitmapu(const QString& cesta);

}  // namespace vorlenta
