#pragma once

#include <ostream>

#include "volbyprehravace.h"

namespace vorlenta {

// The player's --do-historie: the races of every log given are added to the history file, a
// log at a time; a line per log on `vystup`, failures on `chyby`. PREHRANO when every log was
// added, CHYBA_ZAZNAMU when one could not be read or the history cannot be written.
int pridejDoHistorie(const VolbyPrehravace& volby, std::ostream& vystup, std::ostream& chyby);

}  // namespace vorlenta
