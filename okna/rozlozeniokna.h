#pragma once

#include <QRect>
#include <QSize>

// Where the start-up window and its two controls go. Rectangles follow the old convention of
// left, top, right, bottom with right and bottom outside: a QRect built from them keeps its
// width, so right = x() + width().

// The outer frame of the 380 x 260 start-up window centred on a screen of the given size.
QRect obdelnikUvodnihoOkna(QSize obrazovka);

// The splash picture (350 x 170) and the status line in a client area of the given size.
QRect obdelnikUvodnihoObrazku(QSize klient);
QRect obdelnikStavovehoRadku(QSize klient);
