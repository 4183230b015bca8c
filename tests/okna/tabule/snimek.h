#pragma once

// Pictures of the board for a person to look at: saved under $VORLENTA_SNIMKY when set.

#include <QDir>
#include <QImage>
#include <QWidget>

inline QImage vykresli(QWidget& widget) {
    QImage obraz(widget.size(), QImage::Format_RGB32);
    obraz.fill(Qt::magenta);  // anything the paint leaves out shows
    widget.render(&obraz);
    return obraz;
}

inline void ulozSnimek(const QImage& obraz, const QString& nazev) {
    const QString slozka = qEnvironmentVariable("VORLENTA_SNIMKY");
    if (slozka.isEmpty()) {
        return;
    }
    QDir().mkpath(slozka);
    obraz.save(slozka + QStringLiteral("/tabule-") + nazev + QStringLiteral(".png"));
}
