#pragma once

#include <string>
#include <vector>

#include "zavodyzhistorie.h"

namespace vorlenta {

class Databaze;

// The club evenings of the history as rounds of a championship, by date (then their first
// heat): each evening's result (its last round's ranking or its sum of points, as its rules
// say) computed from the heats the history holds, each racer by the name they last raced as in
// it. The rules are the evening's as its latest heat carried them; a heat voided in any later
// heat's log counts no more, and an evening not yet ranked gives nobody a position. Throws
// ChybaHistorie when the file cannot be read; an evening whose rules cannot be read names
// itself in `chyba` and is left out.
std::vector<std::vector<VysledekZHistorie>> veceryHistorie(Databaze& databaze, std::string& chyba);

}  // namespace vorlenta
