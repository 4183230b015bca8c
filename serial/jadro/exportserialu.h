#pragma once

#include <string>
#include <vector>

#include "definiceserialu.h"
#include "stavserialu.h"

namespace vorlenta {

// The standings as a CSV file for a Czech spreadsheet, as the roster is exported: UTF-8 with
// its byte order mark, semicolons, every field quoted, CR LF. The columns "Pořadí" ("-" not
// ranked), "Jezdec", "Tým", "Celkem" and a column per round (a dropped result in parentheses).
// No field is a formula: one beginning with "=", "+", "-" or "@" gets an apostrophe in front.
std::string csvPoradi(const std::vector<RadekSerialu>& poradi, const StavSerialu& stav);
// The team standings the same way: "Pořadí", "Tým", "Celkem", a column per round.
std::string csvTymu(const StavSerialu& stav);

// The championship with its standings as JSON (UTF-8): "nazev", "sezona", "bodovani", "kola",
// "poradi", "tridy" and "tymy" (see the README).
std::string jsonSerialu(const DefiniceSerialu& definice, const StavSerialu& stav);

// The championships for the live page /serie, in one line of JSON (UTF-8): {"serialy": [...]},
// each with "nazev", "sezona", "kola" (the rounds' headings), "poradi" and "tymy" as in
// jsonSerialu.
std::string jsonZiveSerie(const std::vector<std::pair<DefiniceSerialu, StavSerialu>>& serialy);

}  // namespace vorlenta
