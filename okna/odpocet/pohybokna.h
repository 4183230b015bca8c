#pragma once

#include <QRect>
#include <QSize>

// The main window's way from the start-up window to the full screen: it slides down while the
// lights count, then grows in every direction. Rectangles are the window's outer frame on a
// screen whose top left corner is (0, 0); a minimised window has all four edges negative.

// One slide step: SH / 300 pixels down, the size kept.
QRect posunDolu(const QRect& okno, QSize obrazovka);

// The slide ends when the bottom edge is less than 70 pixels above the screen's bottom edge, or
// at once for a minimised window (a restart).
bool konecPosunu(const QRect& okno, QSize obrazovka);

// One growth step: max(SW, SH) / 200 pixels out on every side, never past the screen.
QRect rustOkna(const QRect& okno, QSize obrazovka);

// The window covers exactly the screen: the growth is over.
bool naCeleObrazovce(const QRect& okno, QSize obrazovka);

bool jeMinimalizovane(const QRect& okno);
