#pragma once

#include <cstdint>

#include "deni.h"
#include "stavzavodu.h"

namespace vorlenta {

// The values one lap sequence works out and hands from step to step. A fresh one is made for
// every crossing, so the flags of a return to the race never leak into the next crossing.
struct KontextKola {
    std::int64_t t = 0;  // the program's clock of the input, for the reports to the host
    int kanal = 0;       // channel index 0..31
    int radek = 0;       // racer row; the same as the channel index for channels 1..8
    Zaznam zaznam;       // the record that reported this crossing
    // The crossing's unit time less the time the race was stopped before it (see CasyKol).
    std::int64_t razitko = 0;

    std::int32_t casKola = 0;    // ms, from the track unit's clock
    bool neznamyCas = false;     // the unit's clock went back or restarted: no lap time to show
    bool presPreruseni = false;  // the lap spans a track call: no best lap, no top speed
    std::int32_t rychlost = 0;
    std::int32_t nadrz = 0;  // tank digit + 1
    std::int32_t predchoziPoradi = 0;

    std::int32_t vedouciKola = 0;  // 0 = no leader
    int vedouciRadek = -1;

    bool zapocteno = false;  // the crossing counted a lap, reported once its position is known
    bool nejlepsiZavodnika = false;
    bool nejlepsiZavodu = false;

    bool ZmrazitPoradi = false;
    bool NavratProbehl = false;

    // A report about this crossing's racer, with the input's time and the crossing's.
    Deni deni(DruhDeni druh) const {
        return {.druh = druh, .t = t, .radek = radek, .casPrujezdu = zaznam.CasPruchodu};
    }
};

}  // namespace vorlenta
