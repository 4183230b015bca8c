/*
 * Translates an event into calls on the engine, picking for each kind the fields that it uses.
 * Most kinds need one call; a settings event needs up to three in a fixed order, and two kinds
 * need none.
 */
#include "provedeniudalosti.h"

namespace vorlenta {

void provedUdalost(Zavod& zavod, const Udalost& udalost, bool& prvniNastaveni) {
    switch (udalost.druh) {
        case DruhUdalosti::nastaveni:
            zavod.nastavZavod(udalost.zavod);
            // The flag belongs to the caller and lasts across events, so later settings change the
            // race without filling the initial rows again.
            if (prvniNastaveni) {
                zavod.vyplnPocatecniRadky();
                prvniNastaveni = false;
            }
            zavod.nastavRychleCteni(udalost.rychleCteni);
            break;
        case DruhUdalosti::restart:
            zavod.restart();
            break;
        case DruhUdalosti::cteni:
            // The answer to a short reading is not passed along: in a replay the player has
            // already put it into its host before this call.
            zavod.cteni(udalost.t, udalost.data);
            break;
        case DruhUdalosti::start:
            zavod.start(udalost.t);
            break;
        case DruhUdalosti::tabule:
            zavod.tabule(udalost.t);
            break;
        case DruhUdalosti::ulityStart:
            zavod.ulityStart(udalost.kanal);
            break;
        case DruhUdalosti::akce:
            zavod.akce(udalost.t, udalost.id);
            break;
        case DruhUdalosti::hodiny:
            zavod.hodiny(udalost.t);
            break;
        case DruhUdalosti::preruseni:
            zavod.preruseni(udalost.t);
            break;
        case DruhUdalosti::pokracovani:
            zavod.pokracovani(udalost.t);
            break;
        case DruhUdalosti::opravaKola:
            zavod.opravaKola(udalost.t, udalost.kanal, udalost.pocet);
            break;
        case DruhUdalosti::penalizace:
            zavod.penalizace(udalost.t, udalost.penalizace);
            break;
        case DruhUdalosti::zruseniPenalizace:
            zavod.zruseniPenalizace(udalost.t, udalost.cislo);
            break;
        // With no default here, a compiler that warns about switches can name a newly added kind
        // that has no case.
        case DruhUdalosti::konec:
        case DruhUdalosti::odpoved:
            break;
    }
}

}  // namespace vorlenta
