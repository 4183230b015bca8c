#pragma once

#include <string>

#include "dotazyhistorie.h"

namespace vorlenta {

// A race's laps as a CSV text in the results file's way, so that both open alike in a Czech
// spreadsheet: a header, then a line per lap in the order they were counted, every field in
// double quotes, lines joined by CR LF and no line break at the end. UTF-8; the caller writes
// it in Windows-1250 as the results file is written.
std::string csvKol(const DetailZavodu& zavod);

// The whole race as JSON (UTF-8): "zavod", "vysledky", "kola" and "udalosti", each field named
// as its column in the history's tables; an unknown value is null.
std::string jsonZavodu(const DetailZavodu& zavod);

}  // namespace vorlenta
