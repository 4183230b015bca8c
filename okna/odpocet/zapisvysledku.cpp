/*
 * Hands the whole text to zapisCelySoubor and returns its result.
 */
#include "zapisvysledku.h"

#include "celysoubor.h"

bool zapisVysledky(const QString& cesta, std::string_view utf8) {
    return vorlenta::zapisCelySoubor(cesta, utf8);
}
