/*
 * Parses the numeric settings from text and copies the names row by row, leaving the race's
 * number, board, clock and reports untouched.
 */
#include "vstuphistorie.h"

#include "nastaveni.h"
#include "prevody.h"

namespace vorlenta {

void doplnNastaveni(VstupHistorie& vstup, const Nastaveni& nastaveni) {
    vstup.pocetKol = TextNaCislo(nastaveni[POCET_KOL]);
    vstup.delkaDrahy = TextNaCislo(nastaveni[DELKA_DRAHY]);
    vstup.meritko = TextNaCislo(nastaveni[MERITKO]);
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        vstup.jmena[static_cast<std::size_t>(r)] = nastaveni.jmeno(r);
    }
}

}  // namespace vorlenta
