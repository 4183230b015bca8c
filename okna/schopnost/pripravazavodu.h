#pragma once

#include "nastaveni.h"
#include "nastavenizavodu.h"

namespace vorlenta {

// What the next race starts with, prepared before "Start závodu ..." (or a restart) hands it to
// the race controller. Each capability adds what it decides for the race: to the race's own
// settings (the race director the shortest lap, the kinds of session the kind and its length,
// the club's grid who drives each channel) and to the race's copy of the settings (the grid's
// names and logos; a heat's laps). The copy holds for this race only: the settings in force and
// the INI file never see it. The race log carries the copy and the race's own settings.
struct PripravaZavodu {
    const Nastaveni& nastaveni;  // the settings in force, to read
    Nastaveni kopie;             // the race's copy, at first equal to those in force
    NastaveniZavodu zavod{};
};

}  // namespace vorlenta
