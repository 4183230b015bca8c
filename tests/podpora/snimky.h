#pragma once

// Pictures for a person to look at: saved as NAME.png under $VORLENTA_SNIMKY when that is set
// (the test command sets it to build/snimky), never in the sources.

#include <QString>

class QImage;
class QWidget;

void ulozSnimek(const QImage& obraz, const QString& nazev);
void ulozSnimek(QWidget& widget, const QString& nazev);
