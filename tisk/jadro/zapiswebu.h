#pragma once

#include <string>
#include <vector>

#include "webvysledku.h"

namespace vorlenta {

class Databaze;

struct ZapsanyWeb {
    int stranek = 0;
    std::string chyba{};  // empty when every file was written; else the first that was not
};

// Writes the results site of the whole history into the folder (made when missing): the index,
// a page per race and per racer, the style sheet, and the pages others made (an evening's, a
// season's: file name → HTML), each file whole or not at all. Reads the history a page of races
// at a time. Throws ChybaHistorie when the history cannot be read.
ZapsanyWeb zapisWeb(Databaze& databaze, const std::string& slozka, const std::string& klub,
                    const std::vector<std::pair<OdkazWebu, std::string>>& vecery = {},
                    const std::vector<std::pair<OdkazWebu, std::string>>& serialy = {});

}  // namespace vorlenta
