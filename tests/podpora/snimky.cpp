/*
 * A widget is first rendered to an image and then saved like a ready picture; an empty folder
 * variable counts as unset, and missing folders are created.
 */
#include "snimky.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

void ulozSnimek(const QImage& obraz, const QString& nazev) {
    const QString slozka = qEnvironmentVariable("VORLENTA_SNIMKY");
    if (slozka.isEmpty()) {
        return;
    }
    QDir().mkpath(slozka);
    obraz.save(QDir(slozka).filePath(nazev + QStringLiteral(".png")));
}

void ulozSnimek(QWidget& widget, const QString& nazev) {
    ulozSnimek(widget.grab().toImage(), nazev);
}
