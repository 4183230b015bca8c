#pragma once

#include <optional>
#include <string_view>

namespace vorlenta {

// What the live results' server reads of a request beyond the library's parse: plain text
// functions, so that every odd form a browser or a hostile client sends is tested with numbers.

// The path of a request target without its query: "/api/kola?od=3" gives "/api/kola".
std::string_view cestaPozadavku(std::string_view cil);

// The value of a query parameter as it was sent (the server reads only digits and letters, so
// nothing is decoded); none without the parameter.
std::optional<std::string_view> parametrDotazu(std::string_view cil, std::string_view nazev);

// The value of a cookie in a Cookie header; empty without it.
std::string_view hodnotaCookie(std::string_view cookie, std::string_view nazev);

// Whether an Accept-Encoding header takes gzip: named or "*", and not with a weight of 0.
bool prijimaGzip(std::string_view prijimaneKodovani);

// Whether an If-None-Match header names the entity tag `etag` (quoted) or is "*"; a weak tag
// ("W/...") matches as a strong one, as the comparison for this header wants.
bool shodaEtagu(std::string_view ifNoneMatch, std::string_view etag);

}  // namespace vorlenta
