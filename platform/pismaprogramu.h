#pragma once

#include <QString>

namespace vorlenta {

// The faces the program carries in its resources, so that its texts have the same widths on
// every machine: Liberation Sans (the metrics of Arial) for dialogs, menus and the status
// line, Liberation Serif (the metrics of Times New Roman) for the scoreboard.
class PismaProgramu {
  public:
    static QString bezpatkove();
    static QString patkove();

    // Registers the carried faces with Qt; later calls do nothing. False when a face could not
    // be read, which leaves the system's faces in use.
    static bool zaregistruj();

    // Registers the faces and makes the sans face the application's font (menus, message
    // boxes), at the size the desktop chose.
    static bool pouzijVAplikaci();
};

}  // namespace vorlenta
