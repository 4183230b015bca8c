#include "velikostobrazku.h"

#include <QFile>
#include <QImageReader>

namespace vorlenta {
namespace {

// The file size a bitmap's own header states (bytes 2..5, little-endian); 0 when not stated.
qint64 delkaZHlavicky(QFile& soubor) {
    const QByteArray hlavicka = soubor.read(6);
    if (hlavicka.size() < 6) {
        return 0;
    }
    qint64 delka = 0;
    for (int i = 5; i >= 2; --i) {
        delka = (delka << 8) | static_cast<unsigned char>(hlavicka[i]);
    }
    return delka;
}

}  // namespace

QSize velikostBitmapy(const QString& cesta) {
    QImageReader ctecka(cesta, "BMP");
    return ctecka.size();
}

// The reader fills a picture cut short with what it has; such a file counts as unreadable.
QImage nactiBitmapu(const QString& cesta) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly) || soubor.size() < delkaZHlavicky(soubor)) {
        return {};
    }
    soubor.seek(0);
    QImageReader ctecka(&soubor, "BMP");
    return ctecka.read();
}

}  // namespace vorlenta
