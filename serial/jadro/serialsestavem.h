#pragma once

#include "definiceserialu.h"
#include "stavserialu.h"

namespace vorlenta {

// A championship with its standings as they are now, computed from the results by whoever
// asks (never kept), as reports, the results site and the racer's card take it.
struct SerialSeStavem {
    DefiniceSerialu definice{};
    StavSerialu stav{};
};

}  // namespace vorlenta
