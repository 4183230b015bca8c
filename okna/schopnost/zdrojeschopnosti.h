#pragma once

#include <functional>

#include "slozkyprogramu.h"
#include "volbyprogramu.h"

class NabidkaOkna;
class QWidget;

namespace vorlenta {

class Dialogy;
class Hodiny;
class Nastaveni;
class Oznameni;
class PrehravacZvuku;
class RizeniZavodu;
class Tabule;

// The world of a capability, all from outside: the main window hands the same to each, and a
// test hands its doubles and its own folders.
struct ZdrojeSchopnosti {
    RizeniZavodu& rizeni;         // the race controller: its feed (prenos()) and its inputs
    const Nastaveni& nastaveni;   // the settings in force
    Dialogy& dialogy;             // questions and file dialogs, scriptable in tests
    Oznameni& oznameni;           // notices: a capability never shows a box of its own
    QWidget& okno;                // the main window, the parent of a capability's windows
    Tabule& tabule;               // the race's board
    NabidkaOkna& nabidka;         // the menu, where a capability adds its items
    const PrehravacZvuku& zvuky;  // the race's own sounds, which nothing talks over
    const Hodiny& hodiny;         // the program's clock, which every race input carries
    SlozkyProgramu slozky;        // where files are kept: data, cache, race logs
    VolbyProgramu volby;          // what the command line turned on for this run
    // Starts the next race as the capabilities prepare it, with its start lights and without a
    // question (a restart once a race has been run): the club evening's next heat. False, and
    // nothing done, while a race or its start sequence runs.
    std::function<bool()> spustZavod{};
};

}  // namespace vorlenta
