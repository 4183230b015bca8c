#pragma once

// Pictures of the board for a person to look at (ulozSnimek, named "tabule-...").

#include <QImage>
#include <QWidget>

#include "snimky.h"

inline QImage vykresli(QWidget& widget) {
    QImage obraz(widget.size(), QImage::Format_RGB32);
    obraz.fill(Qt::magenta);  // anything the paint leaves out shows
    widget.render(&obraz);
    return obraz;
}
