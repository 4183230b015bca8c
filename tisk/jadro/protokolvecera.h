#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "diplomy.h"
#include "protokol.h"
#include "vecer.h"
#include "vysledekrozjizdky.h"

namespace vorlenta {

// A club evening as a report, from its file and the heats run (per round, in running order),
// as the evening's state computes them (stavVecera): the program, every heat's results, each
// round's ranking and the evening's result. `jmena` names the roster's racers where the file
// names none.
Protokol protokolVecera(const Vecer& vecer,
                        const std::vector<std::vector<VysledekRozjizdky>>& odjete,
                        const std::map<std::int64_t, std::string>& jmena);

// The evening's result placed first to third, for the diplomas.
std::vector<Umisteni> stupneVecera(const Vecer& vecer,
                                   const std::vector<std::vector<VysledekRozjizdky>>& odjete,
                                   const std::map<std::int64_t, std::string>& jmena);

}  // namespace vorlenta
