#pragma once

#include <QStringList>

class QTextStream;

namespace vorlenta {

// A check that an installation is whole: `vorlenta --kontrola-instalace` starts the program as
// usual (the main window offscreen or hidden behind nothing else), prints where it finds every
// sound and the help page, one line each, and ends without waiting for the user. It opens no
// port and writes nothing. Exit code 0 when everything was found, 1 when something is missing.
// The packaging test runs it from a foreign working folder.
class KontrolaInstalace {
  public:
    // Prints to standard output; the program's exit code.
    static int proved();
    static int proved(QTextStream& vystup);

    // The files of soubory/ that the program asks for by name.
    static QStringList zvuky();
};

}  // namespace vorlenta
