#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kartazavodnika.h"
#include "serialsestavem.h"
#include "webvysledku.h"

namespace vorlenta {

std::string souborSerialu(const DefiniceSerialu& definice);

// The index's link to a championship's page: its name, its season and rounds.
OdkazWebu odkazSerialu(const SerialSeStavem& serial);

// A championship's page: the standings with each round's points (a dropped one in parentheses,
// a round without a result as a dash), each class's, the teams', and the rounds.
std::string htmlSerialu(const SerialSeStavem& serial, const std::string& klub);

// The racer's place in every championship where they have a result, in the order given.
std::vector<SezonaZavodnika> sezonyZavodnika(const std::vector<SerialSeStavem>& serialy,
                                             std::int64_t zavodnik);

}  // namespace vorlenta
