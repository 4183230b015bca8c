#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "serialsestavem.h"
#include "zdrojvysledku.h"

#include "poradiserialu.h"
#include "volbyvecera.h"
#include "zavodyzhistorie.h"

namespace vorlenta {

// The rounds of the races read from the history: a racer is their name, numbered in the order
// they first appear (the rounds in order, a race's rows by channel); a name twice in one race
// keeps its better row (a position beats none). `jmena` gets the names by number.
std::vector<ZavodSerialu> zavodySerie(const std::vector<std::vector<VysledekZHistorie>>& zavody,
                                      std::vector<std::string>& jmena);

// The standings as `serie` prints them: a line per racer, "position TAB name TAB total TAB
// points of each round", `-` for an unranked racer, a dropped round in parentheses, LF.
std::string textSerie(const std::vector<RadekSerialu>& poradi,
                      const std::vector<std::string>& jmena);

class Databaze;

// The rounds' results of the championships defined in the program, as the tool reads them.
std::unique_ptr<ZdrojVysledkuKol> zdrojSerialu(Databaze& databaze);
// The championship of that name as the program defines it, with its standings now: what
// `serie --serial` prints and `pdf --serial` lays out. None when the history has no such one.
std::optional<SerialSeStavem> definovanySerial(Databaze& databaze, const std::string& nazev);

// `vorlenta-vecer serie`: reads the history, prints the standings; the exit code.
int vypisSerii(const VolbySerie& volby, std::ostream& vystup, std::ostream& chyby);

}  // namespace vorlenta
