#pragma once

#include <string>
#include <vector>

#include "vecer.h"
#include "webvysledku.h"

namespace vorlenta {

class Databaze;

struct ZapsanyWeb {
    int stranek = 0;
    std::string chyba{};  // empty when every file was written; else the first that was not
};

// Writes the results site of the whole history into the folder (made when missing): the index,
// a page per race and per racer, the style sheet, the pages of the evenings given (each
// evening's and each heat's, webvecera.h, their racers named by the history's roster and their
// heats linked to the history's races), and the pages others made (a season's: file name →
// HTML), each file whole or not at all. Reads the history a page of races at a time. Throws
// ChybaHistorie when the history cannot be read.
ZapsanyWeb zapisWeb(Databaze& databaze, const std::string& slozka, const std::string& klub,
                    const std::vector<Vecer>& vecery = {},
                    const std::vector<std::pair<OdkazWebu, std::string>>& serialy = {});

}  // namespace vorlenta
