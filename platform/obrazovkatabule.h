#pragma once

#include <QString>

class QScreen;

namespace vorlenta {

// The remembered choice of the screen the board takes ("Další možnosti ..." → "Obrazovky"): the
// screen's name as the system gives it (QScreen::name), empty for the primary screen.
inline constexpr const char* STRANKA_OBRAZOVEK = "Obrazovky";
inline constexpr const char* KLIC_OBRAZOVKY_TABULE = "tabule";

// The screen the board goes full screen on: the chosen one, the primary screen when none is
// chosen or the chosen one is not connected now (a TV switched off comes back as it was).
QScreen* obrazovkaTabule();

// The operator's screen beside the board's: the primary screen when the board is on another,
// else the first screen that is not the board's; none with one screen. Windows called beside
// the race go there and leave the board whole.
QScreen* obrazovkaObsluhy();

// The screen as the options page lists it: "HDMI-1 (1920 × 1080, hlavní)".
QString popisObrazovky(const QScreen& obrazovka);

}  // namespace vorlenta
