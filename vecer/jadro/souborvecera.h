#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vecer.h"

namespace vorlenta {

// The evening's file: JSON in UTF-8 with a version (README "The evening's file"), so that a
// club saves its evening, opens it again and copies it for next week.
// Version 2 adds the evening as it runs (its key, the heats run with their results, the heats
// voided); a file of version 1 is an evening with none run yet.
inline constexpr int VERZE_SOUBORU_VECERA = 2;

struct NactenyVecer {
    std::optional<Vecer> vecer{};
    std::string chyba{};  // why not, in Czech; empty when read
};

// The evening as the file's text (two spaces of indent, LF, a line break at the end).
std::string textVecera(const Vecer& vecer);
// The evening's program alone, without the heats run or voided (compact JSON): what each heat's
// race log carries, so that the rankings can be rebuilt from the logs.
std::string definiceVecera(const Vecer& vecer);
// The evening of a file's text. A text that is no JSON, of a newer version, with a field
// missing, unknown or out of its range gives the reason and no evening; nothing throws.
NactenyVecer vecerZTextu(std::string_view text);

// The file read and checked; the reason names the file.
NactenyVecer nactiVecer(const std::string& cesta);
// Writes the file whole or not at all; the system's reason when it could not, else empty.
std::string ulozVecer(const std::string& cesta, const Vecer& vecer);

}  // namespace vorlenta
