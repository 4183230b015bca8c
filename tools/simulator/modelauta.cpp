#include "modelauta.h"

#include <algorithm>
#include <cmath>

namespace vorlenta::simulator {

ModelAuta::ModelAuta(int kanal, const ParametryAut& parametry, std::int64_t pocatekHodin)
    : parametry_(parametry), generator_(parametry.semeno, static_cast<std::uint64_t>(kanal)) {
    const auto rozptyl = static_cast<double>(parametry_.rozptyl);
    zakladKola_ = static_cast<double>(parametry_.stredKola) +
                  generator_.rovnomerne(-rozptyl / 2.0, rozptyl / 2.0);
    const auto prvni = std::llround(generator_.rovnomerne(0.2, 1.0) * zakladKola_);
    pristi_ = {pocatekHodin + prvni, kanal, PLNA_NADRZ, 0};
}

void ModelAuta::posun() {
    std::int64_t kolo = dobaKola();
    // Both draws are made on every lap, so that the pace of the later laps does not depend on
    // the chance of leaving the track.
    const bool vyjeti = generator_.nastane(parametry_.pravdepodobnostVyjeti);
    const auto prodleva = std::llround(generator_.rovnomerne(
        static_cast<double>(PRODLEVA_VYJETI_OD), static_cast<double>(PRODLEVA_VYJETI_DO)));
    if (vyjeti) {
        kolo += prodleva;
    }
    const bool tankuje = parametry_.kolNaNadrz > 0 && pristi_.nadrz == 0;
    if (tankuje) {
        kolo += ZASTAVKA_V_BOXECH;
        kolNaTuhleNadrz_ = 0;
    } else {
        ++kolNaTuhleNadrz_;
    }
    pristi_.cas += kolo;
    pristi_.nadrz = digitNadrze(kolNaTuhleNadrz_, parametry_.kolNaNadrz);
    pristi_.priznak = vyjeti ? PRIZNAK_VYJETI : 0;
}

int ModelAuta::digitNadrze(int kol, int kolNaNadrz) {
    if (kolNaNadrz <= 0 || kol <= 0) {
        return PLNA_NADRZ;
    }
    if (kol >= kolNaNadrz) {
        return 0;
    }
    // Rounded up: the digit reaches 0 only when the tank is really empty.
    return static_cast<int>((PLNA_NADRZ * (kolNaNadrz - kol) + kolNaNadrz - 1) / kolNaNadrz);
}

std::int64_t ModelAuta::dobaKola() {
    const auto rozptyl = static_cast<double>(parametry_.rozptyl);
    const auto stred = static_cast<double>(parametry_.stredKola);
    const double kolo = generator_.normalni(zakladKola_, rozptyl / 4.0);
    return std::llround(std::clamp(kolo, stred - rozptyl, stred + rozptyl));
}

}  // namespace vorlenta::simulator
