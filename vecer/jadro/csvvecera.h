#pragma once

#include <string>

#include "pristirozjizdka.h"
#include "stavvecera.h"
#include "vecer.h"

namespace vorlenta {

// The evening for a spreadsheet: every heat run with its racers' results, each round's ranking
// and the evening's result, one table with a column of what a row is. UTF-8 with its byte order
// mark, semicolons, every field quoted; a field beginning with =, +, - or @ gets an apostrophe
// in front, so that no spreadsheet takes it for a formula.
std::string csvVecera(const Vecer& vecer, const StavVecera& stav, const JmenoUcastnika& jmeno);

}  // namespace vorlenta
