#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "diplomy.h"
#include "kartazavodnika.h"
#include "protokol.h"

namespace vorlenta {

class Databaze;

// The reports of the race history, read from its file. Each throws ChybaHistorie when the file
// cannot be read.

// A race by its id; none when the history has no such race.
std::optional<Protokol> protokolZavoduZHistorie(Databaze& databaze, std::int64_t zavod);
// The diplomas of a race's first three; none when the history has no such race.
std::optional<Protokol> diplomyZavoduZHistorie(Databaze& databaze, std::int64_t zavod,
                                               const TextyDiplomu& texty);
// The track records a racer of the roster holds, by track length.
std::vector<RekordZavodnika> rekordyZavodnika(Databaze& databaze, std::int64_t zavodnik);
// Every racer of the roster by id, archived ones too: an evening's file may name none.
std::map<std::int64_t, std::string> jmenaSoupisky(Databaze& databaze);
// A racer's card; the season's figures come from the caller, who knows the season.
Protokol kartaZavodnikaZHistorie(Databaze& databaze, std::int64_t zavodnik,
                                 const std::vector<SezonaZavodnika>& sezony = {});

}  // namespace vorlenta
