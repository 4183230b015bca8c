#pragma once

#include <cstdint>
#include <string>

namespace vorlenta {

class Databaze;

// The races of a file older than the evenings (schema before version 5) learn which heat of a
// club evening they were from their logs in the folder `slozka`: the logs the upgrade listed
// (table vecery_k_doplneni), of which only the settings lines that name an evening are read, so
// that a folder of long logs is gone through quickly. Races whose log is not there stay without
// their evening (the player adds it once given the log). Each log in a transaction of its own,
// leaving the list with it; gives the races filled in. Throws ChybaHistorie when the history
// cannot be written.
std::int32_t doplnVecery(Databaze& databaze, const std::string& slozka);

}  // namespace vorlenta
