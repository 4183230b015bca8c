#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vorlenta {

// The kind of a session. A race over a number of laps is what the settings files describe;
// the others run against the clock.
enum class TypZavodu {
    naKola,       // "Závod na kola": the laps of the settings, the default
    naCas,        // "Závod na čas": a length in minutes and seconds, ranked by laps
    kvalifikace,  // "Kvalifikace": a length in minutes, ranked by the best lap
    trenink,      // "Trénink": no end, ranked by the best lap
};

// Every kind, in the order the dialog offers them.
inline constexpr std::array<TypZavodu, 4> VSECHNY_TYPY = {
    TypZavodu::naKola, TypZavodu::naCas, TypZavodu::kvalifikace, TypZavodu::trenink};

// The kind as users read it: "Závod na kola", "Závod na čas", "Kvalifikace", "Trénink".
std::string_view nazevTypu(TypZavodu typ);
// The kind as the race log, the live page and the remembered options name it: "na_kola",
// "na_cas", "kvalifikace", "trenink".
std::string_view kodTypu(TypZavodu typ);
// The kind of a code; none for any other text.
std::optional<TypZavodu> typZKodu(std::string_view kod);

}  // namespace vorlenta
