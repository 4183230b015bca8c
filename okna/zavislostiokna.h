#pragma once

#include <QString>
#include <memory>

#include "casovace.h"
#include "dialogy.h"
#include "generatorzpozdeni.h"
#include "hodiny.h"
#include "prohlizec.h"
#include "schopnost.h"
#include "usporaenergie.h"
#include "volbyprogramu.h"

// What the main window uses of the desktop and of time, and the capabilities it is to have. The
// application object fills what is empty with the desktop's own and the program's capabilities
// (CAplikace::doplnSluzby); tests put in their own.
struct ZavislostiOkna {
    std::unique_ptr<vorlenta::Dialogy> dialogy;
    std::unique_ptr<vorlenta::UsporaEnergie> uspora;
    std::unique_ptr<vorlenta::Prohlizec> prohlizec;
    std::unique_ptr<vorlenta::Casovace> casovace;  // the numbered timers
    std::unique_ptr<vorlenta::Hodiny> hodiny;      // the clock every race event carries
    QString slozkaZaznamu;  // where race logs are created; empty: the user's folder of them
    std::unique_ptr<GeneratorZpozdeni> zpozdeni;  // the delay before the lights go out
    vorlenta::VolbyProgramu volby;                // the command line's options
    vorlenta::TvorbaSchopnosti schopnosti;        // makes the capabilities beyond the race
};
