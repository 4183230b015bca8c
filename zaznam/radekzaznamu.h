#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "udalost.h"

namespace vorlenta {

// The race log is a text file of JSON Lines: one event per line, ended by "\n". Version 1
// wrote a poll after the engine took it, with the answer to its question on the same line;
// version 2 writes every input before the engine takes it and the answer on a line of its own;
// version 3 adds the race director's inputs (track call, going on, lap correction) and the
// race's own settings beside the INI text (kind of session, its length, shortest lap), written
// only where they differ from a lap race with every crossing counted; version 4 has the same
// lines, and no crossing before the start signal ends a lap in its races; version 5 has the
// same lines, and in its races the race clock stays stopped after the first finish, a finishing
// lap moves the racers it passed, and a lap correction works every gap out anew; version 6 adds
// the race director's penalties and warnings ("penalizace"), taking one back by its number
// ("zruseni_penalizace") and what the start does with a jump start ("ulity_start" and
// "ulity_start_s" on the settings). The settings that begin a race may carry the race's number
// in its run ("cislo_zavodu"), and an input given from afar who gave it ("kdo"): fields older
// programs pass over, so they need no version of their own.
inline constexpr int VERZE_ZAZNAMU = 6;

// One event as one line of the log, with its "\n". sVerzi adds "verze", as on a log's first
// line. The bytes of a poll are written as their Latin-1 reading, so the line stays UTF-8.
std::string radekZaznamu(const Udalost& udalost, bool sVerzi = false);

// A text as a line of the log carries it, and a replay reads it back: bytes that are not UTF-8
// become U+FFFD. An input takes its texts so before the engine does, so that a replay sees
// what the race saw.
std::string textZaznamu(const std::string& text);

struct PrectenyRadek {
    std::optional<Udalost> udalost;
    std::string chyba;           // why the line was refused, naming its number; empty with an event
    std::optional<int> verze{};  // the line's own "verze", as the first line of a log has it
};

// One line of the log (without its "\n"), numbered from 1 for the message, of a log of the
// given version (a "verze" on the line itself counts instead). Refuses bad JSON, an unknown
// "udalost", a missing, mistyped or out-of-range field, a "verze" this program does not know,
// poll bytes beyond 255 or 636, a short poll of version 1 without its answer, and INI text
// missing a key. Never throws.
PrectenyRadek ctiRadekZaznamu(std::string_view radek, std::size_t cisloRadku, int verze = 1);

}  // namespace vorlenta
