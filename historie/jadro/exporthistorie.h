#pragma once

#include <string>
#include <string_view>

#include "dotazyhistorie.h"

namespace vorlenta {

// A field of a CSV file for spreadsheets: a text that begins with "=", "+", "-" or "@" is
// taken by a spreadsheet for a formula (a name "=1+1", the leader's gap "- průběžné vedení -"),
// so it gets an apostrophe in front, which spreadsheets read as text.
std::string bezVzorce(std::string_view hodnota);

// A race's laps as a CSV text in the results file's way, so that both open alike in a Czech
// spreadsheet: a header, then a line per lap in the order they were counted, every field in
// double quotes and none a formula (bezVzorce), lines joined by CR LF and no line break at the
// end. UTF-8; the caller writes
// it in Windows-1250 as the results file is written.
std::string csvKol(const DetailZavodu& zavod);

// The whole race as JSON (UTF-8): "zavod", "vysledky", "kola" and "udalosti", each field named
// as its column in the history's tables; an unknown value is null.
std::string jsonZavodu(const DetailZavodu& zavod);

}  // namespace vorlenta
