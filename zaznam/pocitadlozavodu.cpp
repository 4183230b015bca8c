/*
 * Follows the race number through a log, where only settings and restarts change its state.
 */
#include "pocitadlozavodu.h"

namespace vorlenta {

void PocitadloZavodu::udalost(const Udalost& udalost) {
    if (udalost.druh == DruhUdalosti::restart) {
        poRestartu_ = true;
        zahajen_ = false;
        return;
    }
    if (udalost.druh != DruhUdalosti::nastaveni) {
        return;
    }
    if (udalost.cisloZavodu) {
        cislo_ = *udalost.cisloZavodu;
    } else if (cislo_ == 0 || poRestartu_) {
        // Without written numbers, settings, settings, restart, settings give 1, 1, 1, 2.
        ++cislo_;
    } else {
        return;  // settings taken while the race runs
    }
    poRestartu_ = false;
    zahajen_ = true;
}

}  // namespace vorlenta
