#pragma once

#include <cstdint>
#include <optional>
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

// The racer's total time as the results file has it, the one definition every view of a total
// time takes: the winner's (position "1") is the race clock, which the first finish stopped; no
// other racer has one (their figure is the gap).
std::optional<std::int32_t> celkovyCas(const RadekTabulky& radek, double casZavodu);

// Field 3 of a racer's line: the winner's total time, the time part of a gap, or the gap cell
// as it stands.
std::string poleZtraty(const RadekTabulky& radek, double casZavodu);

}  // namespace vorlenta
