/*
 * Converts a picture file to the bytes the roster stores, and stored bytes back to a small
 * preview. Both conversions read through nacti(), shrink what is too large and encode through
 * zapis(); an empty result stands for a failure at either end.
 */
#include "obrazkyzavodniku.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>

#include "bitmapaloga.h"

namespace vorlenta {

namespace {

QByteArray zapis(const QImage& obraz, const char* format, int kvalita = -1) {
    QByteArray bajty;
    QBuffer buffer(&bajty);
    buffer.open(QIODevice::WriteOnly);
    return obraz.save(&buffer, format, kvalita) ? bajty : QByteArray();
}

QImage nacti(const QString& cesta) {
    QImageReader cteni(cesta);
    // Turns a photo as its orientation tag says, so the callers measure the upright picture.
    cteni.setAutoTransform(true);
    return cteni.read();
}

}  // namespace

QByteArray logoZObrazku(const QString& cesta) {
    QImage obraz = nacti(cesta);
    if (obraz.isNull()) {
        return {};
    }
    if (obraz.width() > NEJVETSI_SIRKA_LOGA || obraz.height() > NEJVETSI_VYSKA_LOGA) {
        // With limits of 150 x 100, a picture of 600 x 200 becomes 150 x 50; a smaller one is
        // never enlarged.
        obraz = obraz.scaled(NEJVETSI_SIRKA_LOGA, NEJVETSI_VYSKA_LOGA, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
    }
    // The board's bitmaps are 24 bits a pixel; transparency becomes white.
    QImage plne(obraz.size(), QImage::Format_RGB888);
    // A new QImage has undefined pixels, which would show through the transparent parts.
    plne.fill(Qt::white);
    {
        // The block ends the painting before the image is saved.
        QPainter malir(&plne);
        malir.drawImage(0, 0, obraz);
    }
    return zapis(plne, "BMP");
}

QByteArray fotkaZObrazku(const QString& cesta) {
    constexpr int NEJVETSI = 480;
    QImage obraz = nacti(cesta);
    if (obraz.isNull()) {
        return {};
    }
    if (obraz.width() > NEJVETSI || obraz.height() > NEJVETSI) {
        obraz = obraz.scaled(NEJVETSI, NEJVETSI, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return zapis(obraz.convertToFormat(QImage::Format_RGB888), "JPG", 85);
}

// Missing or unreadable bytes give a null pixmap, which leaves a label blank.
QPixmap nahled(const std::string& bajty, int velikost) {
    QPixmap obraz;
    if (bajty.empty() || !obraz.loadFromData(reinterpret_cast<const uchar*>(bajty.data()),
                                             static_cast<uint>(bajty.size()))) {
        return {};
    }
    return obraz.width() > velikost || obraz.height() > velikost
               ? obraz.scaled(velikost, velikost, Qt::KeepAspectRatio, Qt::SmoothTransformation)
               : obraz;
}

}  // namespace vorlenta
