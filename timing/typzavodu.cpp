/*
 * Gives each session type a display name and a code, and finds the type for a code. The search
 * compares against kodTypu itself, so both directions share one list of codes.
 */
#include "typzavodu.h"

namespace vorlenta {

std::string_view nazevTypu(TypZavodu typ) {
    switch (typ) {
        case TypZavodu::naCas:
            return "Závod na čas";
        case TypZavodu::kvalifikace:
            return "Kvalifikace";
        case TypZavodu::trenink:
            return "Trénink";
        // Leaves the switch for the final return, which also answers a value outside the enum.
        case TypZavodu::naKola:
            break;
    }
    return "Závod na kola";
}

std::string_view kodTypu(TypZavodu typ) {
    switch (typ) {
        case TypZavodu::naCas:
            return "na_cas";
        case TypZavodu::kvalifikace:
            return "kvalifikace";
        case TypZavodu::trenink:
            return "trenink";
        case TypZavodu::naKola:
            break;
    }
    return "na_kola";
}

std::optional<TypZavodu> typZKodu(std::string_view kod) {
    for (const TypZavodu typ : VSECHNY_TYPY) {
        if (kodTypu(typ) == kod) {
            return typ;
        }
    }
    // The match is exact, so a different letter case also ends here.
    return std::nullopt;
}

}  // namespace vorlenta
