#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorlenta {

// The figures of reports and result pages as the board and the history window write them.

// A lap in the board's form, "0:04:113"; "–" when unknown.
std::string casKola(std::optional<std::int32_t> ms);
// A longer time (a race's total) in the same form; "–" when unknown.
std::string casZavodu(std::optional<std::int64_t> ms);
// "1." for a position; "–" for none.
std::string textPoradi(std::optional<int> poradi);
// "2026-12-15 09:30:12" -> "15. 12. 2026 9:30"; "2027-01-15" -> "15. 1. 2027"; another text
// as it is.
std::string datumCesky(std::string_view cas);
// Only the day of it: "15. 12. 2026".
std::string denCesky(std::string_view cas);
// A number with a decimal comma and at most the given decimals, trailing zeros left out:
// 12.5 -> "12,5", 15 -> "15".
std::string cisloCesky(double hodnota, int desetinnych = 3);
// "1 kolo", "2 kola", "5 kol".
std::string pocetKol(std::int64_t kol);

}  // namespace vorlenta
