/*
 * Builds a fresh picture object from Qt resource paths on each call and returns it by value.
 */
#include "zdroje.h"

QIcon ikona101() {
    QIcon ikona;
    for (const int velikost : {16, 32, 48}) {
        ikona.addFile(QStringLiteral(":/ikony/101-%1.png").arg(velikost),
                      QSize(velikost, velikost));
    }
    return ikona;
}

QPixmap bitmapa102() {
    return QPixmap(QStringLiteral(":/bitmapy/102.bmp"));
}
