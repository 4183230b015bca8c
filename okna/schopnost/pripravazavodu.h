#pragma once

#include "nastaveni.h"
#include "nastavenizavodu.h"

namespace vorlenta {

// What the next race starts with, prepared before "Start závodu ..." (or a restart) hands it to
// the race controller: the settings in force as it will take them, and the race's own settings,
// to which each capability adds what it decides for the race (the race director the shortest
// lap, the kinds of session the kind and its length). The race log carries both.
struct PripravaZavodu {
    const Nastaveni& nastaveni;
    NastaveniZavodu zavod{};
};

}  // namespace vorlenta
