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

const char* nazevTypu(TypZavodu typ) {
    switch (typ) {
        case TypZavodu::naCas:
            return "Závod na čas";
        case TypZavodu::kvalifikace:
            return "Kvalifikace";
        case TypZavodu::trenink:
            return "Trénink";
        case TypZavodu::naKola:
            break;
    }
    return "Závod na kola";
}

}  // namespace vorlenta
