#pragma once

class QWidget;

namespace vorlenta {

// A window opened beside the race (the history, "Další možnosti ...", the kind of session) comes
// in front of the main window, which stays on top of every other window while the board is
// shown: a window manager keeps an ordinary window below it however the window is raised or
// activated. Called before the window is shown, it gives the window the same standing as the
// main window, so that the newer comes in front; once it is closed, the board is in front again
// and has the keyboard.
void predOknem(QWidget& okno, QWidget* hlavni);

}  // namespace vorlenta
