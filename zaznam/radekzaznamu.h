#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "udalost.h"

namespace vorlenta {

// The race log is a text file of JSON Lines: one event per line, ended by "\n".
inline constexpr int VERZE_ZAZNAMU = 1;

// One event as one line of the log, with its "\n". sVerzi adds "verze", as on a log's first
// line. The bytes of a poll are written as their Latin-1 reading, so the line stays UTF-8.
std::string radekZaznamu(const Udalost& udalost, bool sVerzi = false);

struct PrectenyRadek {
    std::optional<Udalost> udalost;
    std::string chyba;  // why the line was refused, naming its number; empty with an event
};

// One line of the log (without its "\n"), numbered from 1 for the message. Refuses bad JSON,
// an unknown "udalost", a missing, mistyped or out-of-range field, a "verze" above 1, poll
// bytes beyond 255 or 636, and INI text missing a key. Never throws.
PrectenyRadek ctiRadekZaznamu(std::string_view radek, std::size_t cisloRadku);

}  // namespace vorlenta
