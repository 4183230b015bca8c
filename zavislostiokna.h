#pragma once

#include <QString>
#include <memory>

#include "dialogy.h"
#include "generatorzpozdeni.h"
#include "prohlizec.h"
#include "usporaenergie.h"

// What the main window uses of the desktop; an empty member gets the real one, tests put in
// their own.
struct ZavislostiOkna {
    std::unique_ptr<vorlenta::Dialogy> dialogy;
    std::unique_ptr<vorlenta::UsporaEnergie> uspora;
    std::unique_ptr<vorlenta::Prohlizec> prohlizec;
    QString slozkaZaznamu;                        // where race logs are created
    std::unique_ptr<GeneratorZpozdeni> zpozdeni;  // the delay before the lights go out
};
