/*
 * Gathers one history input from two sources: the race's state and reports come from the snapshot,
 * the racers' names and the track's numbers from the settings. It only copies and converts, and
 * keeps nothing between calls.
 */
#include "vstuphistorie.h"

#include "nastaveni.h"
#include "prevody.h"

namespace vorlenta {

VstupHistorie vstupHistorie(const SnimekZavodu& snimek, const Nastaveni& nastaveni) {
    VstupHistorie vstup;
    vstup.cisloZavodu = snimek.cisloZavodu;
    vstup.poRestartu = snimek.faze == FazeZavodu::ceka;
    vstup.typ = snimek.typ;
    vstup.pocetKol = TextNaCislo(nastaveni[POCET_KOL]);
    vstup.delkaDrahy = TextNaCislo(nastaveni[DELKA_DRAHY]);
    vstup.meritko = TextNaCislo(nastaveni[MERITKO]);
    // Names and keys come from different sources but share the row index, so both must describe
    // the same line-up.
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        const auto i = static_cast<std::size_t>(r);
        vstup.jmena[i] = nastaveni.jmeno(r);
        vstup.klice[i] = snimek.zavodnici[i].identita.klic;
    }
    vstup.tabulka = snimek.tabulka;
    for (std::size_t r = 0; r < snimek.zavodnici.size(); ++r) {
        vstup.diskvalifikovan[r] = snimek.zavodnici[r].diskvalifikovan;
    }
    vstup.casZavodu = snimek.casZavodu;
    vstup.casVysledku = snimek.casVysledku;
    vstup.deni = snimek.deni;
    vstup.rozjizdka = snimek.rozjizdka;
    return vstup;
}

}  // namespace vorlenta
