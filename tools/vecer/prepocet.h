#pragma once

#include <ostream>

#include "volbyvecera.h"

namespace vorlenta {

// `vorlenta-vecer prepocet`: the evening rebuilt from its file and its heats' race logs. Prints
// each round's ranking ("runda", the round, the position, the entrant's id, the name, the value
// of the round's rule) and the evening's result ("vecer", the position, the id, the name, the
// points), one line each, fields separated by a tab; then says on standard error whether the
// file's heats agree. Exit code VECER_HOTOVO, VECER_CHYBA_HISTORIE (a file or log that cannot
// be read) or VECER_NESOUHLASI.
int vypisPrepocet(const VolbyPrepoctu& volby, std::ostream& vystup, std::ostream& chyby);

}  // namespace vorlenta
