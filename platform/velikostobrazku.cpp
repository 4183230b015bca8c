#include "velikostobrazku.h"

#include <QImageReader>

namespace vorlenta {

QSize velikostBitmapy(const QString& cesta) {
    QImageReader ctecka(cesta, "BMP");
    return ctecka.size();
}

QImage nactiBitmapu(const QString& cesta) {
    QImageReader ctecka(cesta, "BMP");
    return ctecka.read();
}

}  // namespace vorlenta
