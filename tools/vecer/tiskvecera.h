#pragma once

#include <ostream>

#include "volbyvecera.h"

namespace vorlenta {

// `vorlenta-vecer pdf` and `web`: reads the history (read only) and writes a race's report or
// diplomas as PDF, or the results site into a folder; the exit code. The PDF is laid out by
// Qt Gui under the offscreen platform: no screen is needed.
int spustTisk(const VolbyTiskuVecera& volby, std::ostream& vystup, std::ostream& chyby);

}  // namespace vorlenta
