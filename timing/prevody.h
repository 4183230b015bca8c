#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorlenta {

// Decimal text, "%d".
std::string CisloNaText(std::int32_t cislo);

// C atoi rules: leading white space, an optional sign, then digits up to the first non-digit;
// a text that does not begin with a number gives 0. Values beyond the 32-bit range saturate.
std::int32_t TextNaCislo(std::string_view text);

// Milliseconds as minutes:seconds:milliseconds, e.g. 61234 -> "1:01:234". Parts are truncated
// toward zero and padded with "0", so negative values follow the same formula
// (-61234 -> "-1:-1:-234", -5 -> "0:00:0-5").
std::string CasNaText(std::int32_t ms);

// The other way for the table's own texts: "1:01:234" -> 61234. None for anything CasNaText
// never writes for a time of 0 or more ("...", a negative part, seconds above 59).
std::optional<std::int32_t> TextNaCas(std::string_view text);

// A length of time as minutes and two-digit seconds, the seconds rounded up, so that a count
// down reads 0:00 only when nothing is left: 299001 -> "5:00", 59000 -> "0:59". Below 0 is 0:00.
std::string CasNaMinuty(std::int64_t ms);

// Narrows a wide value to the 32-bit range, saturating at its limits.
std::int32_t saturuj32(std::int64_t hodnota);
std::int32_t saturuj32(double hodnota);

}  // namespace vorlenta
