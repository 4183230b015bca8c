#pragma once

#include <memory>
#include <string>

#include "databaze.h"

namespace vorlenta {

// The history's file in the program's data folder, beside the folder of race logs.
inline constexpr const char* NAZEV_SOUBORU_HISTORIE = "historie.sqlite";

struct OtevrenaHistorie {
    std::unique_ptr<Databaze> databaze{};  // none when the file cannot be written
    int kod = 0;                           // why not (see duvodChyby)
    std::string odlozena{};  // a damaged file was moved here and a new one begun; empty if not
    // The schema's version before the file was opened (0: a new file): an older one was
    // upgraded, and what the upgrade cannot know comes from the logs (doplnVecery).
    int verzePred = 0;
};

// Opens the history for writing: creates its folder and file, switches to the write-ahead log,
// checks the file after an unclean end (whatever its size, an open after a clean one costs the
// same) and brings its schema to the current version. A damaged file (or one that is
// no database) is moved aside, beside it, and a new one is begun, so that the races can be
// added again from their logs. A file of a newer program is left alone and not written.
OtevrenaHistorie otevriHistorii(const std::string& cesta);

// Moves everything of the write-ahead log into the file itself and empties the log, so that
// the file alone (what a user copies or backs up) holds every race. Waits for the readers as
// the connection waits for a lock; false when one still kept part of it in the log.
bool zapisDoSouboru(Databaze& databaze);

// Opens the history for reading only: nothing is created, moved or upgraded. None when there is
// no file yet. Throws ChybaHistorie for a file that cannot be read or is of a newer program.
std::unique_ptr<Databaze> otevriKeCteni(const std::string& cesta);

}  // namespace vorlenta
