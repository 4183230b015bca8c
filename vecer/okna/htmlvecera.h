#pragma once

#include <QString>

namespace vorlenta {

class SluzbaVecera;

// The evening as the window shows it: the program, every round with its heats (grid and
// results, the next heat highlighted) and its ranking, and the evening's result.
QString htmlVecera(const SluzbaVecera& sluzba);

}  // namespace vorlenta
