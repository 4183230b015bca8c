#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "nastavenizavodu.h"
#include "zavodnikklubu.h"

namespace vorlenta {

class Nastaveni;

// A race's grid: the roster's racer on each channel (index 0 = channel 1); none: nobody there.
using Sestava = std::array<std::optional<ZavodnikKlubu>, POCET_ZAVODNIKU>;

// Whether the grid puts anybody on the track: an empty grid leaves the race to the settings.
bool jeSestava(const Sestava& sestava);

// Prepares a race for its grid, the way the racers dialog fills the settings: each channel's
// name and logo go into the race's copy of the settings (a channel without a racer gets no name
// and no logo), so that the board, the results and the race log have them as from a settings
// file; and who the racer is (their roster key, shorter name, pronunciation, gender, colour and
// photo) into the race's own settings. The board loads a logo from a file: each racer's logo
// and photo are written into `slozkaObrazku` (unless the same bytes are there already) and named
// there. What cannot be written is returned, in Czech, and the race goes without that picture.
std::vector<std::string> pripravSestavu(const Sestava& sestava, const std::string& slozkaObrazku,
                                        Nastaveni& kopie, NastaveniZavodu& zavod);

}  // namespace vorlenta
