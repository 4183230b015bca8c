#pragma once

#include <string>

#include "prehledvecera.h"
#include "pristirozjizdka.h"
#include "stavvecera.h"
#include "vecer.h"

namespace vorlenta {

// The evening for the screens beside the track (PrehledVecera): the next heat with its racers
// and the board's line, and the ranking of the round of the next heat as its heats run so far
// (the rule of the round over the heats run), else of the last round ranked.
PrehledVecera prehledVecera(const Vecer& vecer, const StavVecera& stav,
                            const JmenoUcastnika& jmeno);

// The value a round ranks a racer by, as text: "24 b.", "12 kol", "0:04:321", "finále A".
std::string textHodnoty(const Runda& runda, const RadekPoradi& radek);

}  // namespace vorlenta
