#pragma once

#include "schopnost.h"

namespace vorlenta {

// Which of the capabilities that bring real servers, threads on files and programs of their
// own are made; the others (the race director, the kinds of session, fast reading) always are.
struct VyberSchopnosti {
    bool zive = true;      // the HTTP server
    bool hlas = true;      // espeak-ng and the voice's audio output
    bool historie = true;  // the SQLite worker and its file
    bool klub = true;      // the club's roster in the history's file
    bool serial = true;    // the club's championships in the history's file
    bool vysilani = true;  // the MQTT client's thread, once turned on
    bool vecer = true;     // the club evening: its F5 key, its band over the board
};

// The program's capabilities beyond the race, registered here and nowhere else. All of them for
// the program; a window test leaves out what no user of it meets.
TvorbaSchopnosti schopnostiProgramu(VyberSchopnosti vyber = {});

}  // namespace vorlenta
