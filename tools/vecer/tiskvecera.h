#pragma once

#include <ostream>

#include "volbyvecera.h"

namespace vorlenta {

// `vorlenta-vecer pdf` and `web`: reads the history (read only) and writes a race's or an
// evening's report or diplomas as PDF (an evening from its file, named by the history's
// roster), or the results site into a folder (with the evenings of a folder of their files);
// the exit code. The PDF is laid out by
// Qt Gui under the offscreen platform: no screen is needed.
int spustTisk(const VolbyTiskuVecera& volby, std::ostream& vystup, std::ostream& chyby);

}  // namespace vorlenta
