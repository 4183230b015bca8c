#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zavodnikklubu.h"

namespace vorlenta {

// The roster as a CSV file for a spreadsheet, and back. The header row names the columns, in
// any order, upper or lower case, with or without the Czech accents: jmeno (required), zkratka,
// vyslovnost, rod ("muž"/"žena", "m"/"ž"), tym, barva ("#rrggbb"), poznamka, aktivni
// ("ano"/"ne", "1"/"0"); other columns are left alone. Fields are separated by commas,
// semicolons or tabs (as the header row has them), quoted with '"' where they hold one.

// The rows of a CSV file's text, UTF-8 or Windows-1250 (told apart as the settings files are;
// a UTF-8 byte order mark is dropped), in UTF-8.
std::vector<std::vector<std::string>> ctiCsv(std::string_view bajty);

// A file's rows as racers, each with what its row gives; a row without a name is left out and
// named in `chyby` by its line, as is a file without the column "jmeno".
struct RadkyCsv {
    std::vector<ZavodnikKlubu> zavodnici{};
    std::vector<std::string> sloupce{};  // the columns the header names (jmeno, rod, ...)
    std::vector<std::string> chyby{};
};
RadkyCsv zavodniciZCsv(std::string_view bajty);

// The racers as a CSV file: UTF-8 with its byte order mark (so spreadsheets read the accents),
// semicolons, every field quoted, CR LF. A field beginning with "=", "+", "-" or "@" gets an
// apostrophe before it, so that no spreadsheet takes it for a formula; reading the file back
// takes the apostrophe away again.
std::string csvZavodniku(const std::vector<ZavodnikKlubu>& zavodnici);

}  // namespace vorlenta
