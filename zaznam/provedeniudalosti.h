#pragma once

#include "udalost.h"
#include "zavod.h"

namespace vorlenta {

// Hands one log event to the engine, the same way in the running program and in a replay. The
// settings the engine reads must already be those of a "nastaveni" event; the first one also
// fills the initial rows, as the program start does (prvniNastaveni is then cleared).
void provedUdalost(Zavod& zavod, const Udalost& udalost, bool& prvniNastaveni);

}  // namespace vorlenta
