#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "deni.h"

namespace vorlenta {

// The track record while a race runs: the best lap ever driven on a track of this length, as
// the history held it when the race started, and whether a racer of this race has beaten it.
// Kept beside the race, from its reports; the engine knows nothing of it.
class RekordZavodu {
  public:
    // A new race: nothing beaten, no record known until the history answers.
    void novyZavod();
    // The record the history holds for the race's track; none when the track has none yet.
    void nastav(std::optional<std::int32_t> cas, const std::string& jmeno);
    // A counted lap of the racer of that name; true when it beats the record.
    bool kolo(const Deni& deni, const std::string& jmeno);

    bool prekonan() const { return prekonan_; }
    // The window title's addition once the record is beaten in this race, e.g.
    // " / NOVÝ REKORD DRÁHY: 0:04:321 (Eva Černá)"; empty before.
    std::string doplnekTitulku() const;

  private:
    std::optional<std::int32_t> cas_;
    std::string jmeno_;
    bool prekonan_ = false;
};

}  // namespace vorlenta
