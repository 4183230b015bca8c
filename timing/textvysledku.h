#pragma once

#include <string>
#include <string_view>

#include "stavzavodu.h"

namespace vorlenta {

// The results file text in UTF-8: a header and one line per racer row, every field in double
// quotes, lines joined by CR LF and no line break at the end. A quote inside a value is doubled
// so that a name with a quote stays one field. The caller writes it in Windows-1250.
std::string textVysledku(const Tabulka& tabulka, double casZavodu);

// One field of a CSV file in the results file's way: in double quotes, a quote inside doubled.
std::string vUvozovkach(std::string_view hodnota);

// Field 3 of a racer's line: the winner's total time, the time part of a gap, or the gap cell
// as it stands.
std::string poleZtraty(const RadekTabulky& radek, double casZavodu);

}  // namespace vorlenta
