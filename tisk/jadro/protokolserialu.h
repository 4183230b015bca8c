#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "diplomy.h"
#include "poradiserialu.h"
#include "protokol.h"

namespace vorlenta {

// A season as a report, from its standings as the championship computes them (poradiSerialu):
// each racer's position, total and points of every round (a dropped one in parentheses, a
// round without a result as a dash), and the chart of the points counted round by round.
// `kola` names the rounds (an evening's name and date), `jmena` the racers.
Protokol protokolSerialu(const std::string& nazev, const std::vector<std::string>& kola,
                         const std::vector<RadekSerialu>& poradi,
                         const std::map<std::int64_t, std::string>& jmena);

// The diplomas of the standings' first three: the event the championship, the date its season.
Protokol diplomySerialu(const std::string& nazev, const std::string& sezona,
                        const std::vector<RadekSerialu>& poradi,
                        const std::map<std::int64_t, std::string>& jmena,
                        const TextyDiplomu& texty);

// The standings placed first to third, for the diplomas.
std::vector<Umisteni> stupneSerialu(const std::vector<RadekSerialu>& poradi,
                                    const std::map<std::int64_t, std::string>& jmena);

}  // namespace vorlenta
