/*
 * Picks from a racer's snapshot the name to speak and the gender for the phrase; the name is a
 * reference into that snapshot, so it must not outlive it.
 */
#include "jmenozavodnika.h"

namespace vorlenta {

const std::string& mluveneJmeno(const ZavodnikSnimku& zavodnik) {
    return zavodnik.identita.vyslovnost.empty() ? zavodnik.jmeno : zavodnik.identita.vyslovnost;
}

std::optional<Rod> rodZavodnika(const ZavodnikSnimku& zavodnik) {
    switch (zavodnik.identita.rod) {
        case RodZavodnika::muzsky:
            return Rod::muzsky;
        case RodZavodnika::zensky:
            return Rod::zensky;
        case RodZavodnika::neuveden:
            break;
    }
    return std::nullopt;
}

}  // namespace vorlenta
