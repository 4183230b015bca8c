#include "stavodpoctu.h"

// Prepares the countdown's rectangles over several ticks, then recolours the lights at every tenth
// count. The first call leaves VYTVORIT and returns false; a later call that finds ZADNY completes
// the geometry and goes on to the lights.
bool StavOdpoctu::krokSvetel(QSize obrazovka, int pocitadlo) {
    const GeometrieSvetel g = geometrieSvetel(obrazovka);
    if (!RozmeryOdpoctuHotove) {
        if (!RamecOdpoctuHotov) {
            PrikazOknaOdpoctu = VYTVORIT;
            RamecOdpoctuHotov = true;
            RamecOdpoctu = g.ramec;
        }
        // The window timer consumed the request: the window exists.
        if (PrikazOknaOdpoctu == ZADNY) {
            VnitrniRamecOdpoctu = g.vnitrniRamec;
            RozmeryOdpoctuHotove = true;
        }
        if (!RozmeryOdpoctuHotove) {
            return false;
        }
    }
    // The counter is still 0 when the geometry completes, so the first pass sets all lights dark;
    // at 30 the first three are bright.
    if (pocitadlo % 10 == 0) {
        for (int j = 0; j < POCET_SVETEL; ++j) {
            const auto i = static_cast<std::size_t>(j);
            BarvySvetel[i] = svetloJasne(j, pocitadlo) ? JASNE_SVETLO : TMAVE_SVETLO;
            SvetlaOdpoctu[i] = g.svetla[i];
        }
        PrekreslitOdpocet = true;
    }
    return true;
}

// Both flags must fall: with RamecOdpoctuHotov still set, no new window would be asked for.
void StavOdpoctu::restart() {
    RozmeryOdpoctuHotove = false;
    RamecOdpoctuHotov = false;
}
