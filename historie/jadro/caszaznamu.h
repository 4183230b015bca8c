#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vorlenta {

// The race log a race comes from, as the history names it and dates its races.
struct ZaznamHistorie {
    std::string nazev{};      // the log's file name; empty: the race has no log
    std::string cas{};        // when the log's first line was written, "2026-12-15 09:30:12"
    std::int64_t tPrvni = 0;  // the program's clock of that line
};

// The log of the given path whose first line carries the program's clock tPrvni. The time of
// its first line is the one in its name, as the program names every log when it begins it.
ZaznamHistorie zaznamHistorie(const std::string& cesta, std::int64_t tPrvni);

// "zavod-2026-12-15-093012.jsonl" (or "...-2.jsonl") -> "2026-12-15 09:30:12"; empty for a
// name that carries no such time.
std::string casZNazvuZaznamu(std::string_view nazev);

// The time text moved by whole seconds: ("2026-12-15 23:59:30", 45) -> "2026-12-16 00:00:15".
// Empty for a text that is no such time.
std::string posunCas(std::string_view cas, std::int64_t sekundy);

}  // namespace vorlenta
