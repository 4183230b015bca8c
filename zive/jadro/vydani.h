#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "snimekzavodu.h"

namespace vorlenta {

// What the live results serve of one state of the race, made once for every client: the JSON
// text, the event of the event stream and, after the finish, the results file's bytes.
struct Vydani {
    std::uint64_t zmena = 0;  // counts the changes that clients see; the same for a mere poll
    SnimekPtr snimek;
    std::string stav;      // /api/stav
    std::string udalost;   // the event of /api/udalosti with the snapshot's number as its id
    std::string vysledky;  // /vysledky.csv: the results file in Windows-1250; empty before
};

using VydaniPtr = std::shared_ptr<const Vydani>;

}  // namespace vorlenta
