#pragma once

#include "stavzavodu.h"

namespace vorlenta {

// Qualifying and practice: every racer with a best lap is placed by it, the faster first and of
// two equal ones the one set earlier; the gap column shows the difference to the best lap of
// all. A racer with no lap of known time yet has no position ("( )"); a disqualified racer
// keeps "!" and "- diskvalifikace -". Positions are written anew for the whole field.
void seradPodleNejlepsihoKola(StavZavodu& stav);

}  // namespace vorlenta
