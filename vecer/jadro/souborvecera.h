#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vecer.h"

namespace vorlenta {

// The evening's file: JSON in UTF-8 with a version (README "The evening's file"), so that a
// club saves its evening, opens it again and copies it for next week.
inline constexpr int VERZE_SOUBORU_VECERA = 1;

struct NactenyVecer {
    std::optional<Vecer> vecer{};
    std::string chyba{};  // why not, in Czech; empty when read
};

// The evening as the file's text (two spaces of indent, LF, a line break at the end).
std::string textVecera(const Vecer& vecer);
// The evening of a file's text. A text that is no JSON, of a newer version, with a field
// missing, unknown or out of its range gives the reason and no evening; nothing throws.
NactenyVecer vecerZTextu(std::string_view text);

// The file read and checked; the reason names the file.
NactenyVecer nactiVecer(const std::string& cesta);
// Writes the file whole or not at all; the system's reason when it could not, else empty.
std::string ulozVecer(const std::string& cesta, const Vecer& vecer);

}  // namespace vorlenta
