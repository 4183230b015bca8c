#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vorlenta {

// How a round's entrants are put into heats (see rozpis.h for the rules of each).
enum class FormatRozjizdek {
    najednou,     // "Všichni najednou": one heat of every entrant
    rotace,       // "Rotace": every entrant drives every channel once
    podlePoradi,  // "Rozjížďky podle pořadí": groups by the seeding, the best last
    finale,       // "Finále": A for the best, then B, C, ...; the lowest first
};

inline constexpr std::array<FormatRozjizdek, 4> VSECHNY_FORMATY = {
    FormatRozjizdek::najednou, FormatRozjizdek::rotace, FormatRozjizdek::podlePoradi,
    FormatRozjizdek::finale};

// The format as the evening file and the command line name it: "najednou", "rotace",
// "podle-poradi", "finale".
std::string_view kodFormatu(FormatRozjizdek format);
// The format of a code; none for any other text.
std::optional<FormatRozjizdek> formatZKodu(std::string_view kod);
// The format as users read it: "Všichni najednou", "Rotace", ...
std::string_view nazevFormatu(FormatRozjizdek format);

}  // namespace vorlenta
