#pragma once

#include <string>
#include <vector>

#include "vecer.h"

namespace vorlenta {

struct PrepocetVecera {
    Vecer vecer{};        // the evening's file with the heats run as the logs tell them
    std::string chyba{};  // why a log could not be replayed (in Czech); empty when all were
};

// The heats of an evening rebuilt from race logs: every race of the logs that names this
// evening (its key) and has ended, in the order of the logs' names (their start times) and the
// races' numbers, without those voided (in the file or in a later heat's log). The file gives
// the entrants and the program; what it says of the heats run is replaced.
PrepocetVecera prepocitejVecer(const Vecer& soubor, const std::vector<std::string>& zaznamy);

// Whether two evenings hold the same heats run with the same results.
bool stejneOdjete(const Vecer& a, const Vecer& b);

}  // namespace vorlenta
