/*
 * Counts down whole seconds while running and not paused, reporting each change; reaching zero and
 * skipping both end in preskoc(), the one place that emits vyprsel.
 */
#include "odpocetrozjizdky.h"

namespace vorlenta {

void OdpocetRozjizdky::zacni(int sekund) {
    bezi_ = sekund > 0;
    pozastaven_ = false;
    zbyva_ = sekund;
    emit zmena();
}

void OdpocetRozjizdky::zastav() {
    if (bezi_) {
        bezi_ = false;
        emit zmena();
    }
}

void OdpocetRozjizdky::pozastav(bool pozastavit) {
    if (bezi_ && pozastaven_ != pozastavit) {
        pozastaven_ = pozastavit;
        emit zmena();
    }
}

void OdpocetRozjizdky::prodluz(int sekund) {
    if (bezi_) {
        zbyva_ += sekund;
        emit zmena();
    }
}

void OdpocetRozjizdky::preskoc() {
    if (bezi_) {
        bezi_ = false;
        // Listeners see the countdown already stopped before vyprsel lets the heat start.
        emit zmena();
        emit vyprsel();
    }
}

void OdpocetRozjizdky::tik() {
    if (!bezi_ || pozastaven_) {
        return;
    }
    if (--zbyva_ <= 0) {
        preskoc();
        return;
    }
    emit zmena();
}

}  // namespace vorlenta
