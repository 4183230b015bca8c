/*
 * Sorts SQLite result codes into damaged files, passing locks and the rest, and words them in
 * Czech.
 */
#include "chybahistorie.h"

#include <sqlite3.h>

namespace vorlenta {

bool ChybaHistorie::poskozeny() const {
    // The low byte of an extended code is its primary code: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // SQLITE_BUSY.
    const int primarni = kod_ & 0xff;
    return primarni == SQLITE_CORRUPT || primarni == SQLITE_NOTADB;
}

bool ChybaHistorie::prechodna() const {
    const int primarni = kod_ & 0xff;
    return primarni == SQLITE_BUSY || primarni == SQLITE_LOCKED;
}

std::string duvodChyby(int kod) {
    // Tested before the mask, since 1000 & 0xff is 232 and would end in the default branch.
    if (kod == KOD_NOVEJSI_VERZE) {
        return "soubor je z novější verze programu";
    }
    switch (kod & 0xff) {
        case SQLITE_FULL:
            return "disk je plný";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "soubor právě používá jiný program";
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH:
            return "soubor nebo jeho složku nelze zapisovat";
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return "soubor je poškozený";
        case SQLITE_IOERR:
            return "disk ohlásil chybu čtení nebo zápisu";
        default:
            return sqlite3_errstr(kod);
    }
}

}  // namespace vorlenta
