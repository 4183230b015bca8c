#pragma once

#include <optional>
#include <string>

#include "ceskacisla.h"
#include "snimekzavodu.h"

namespace vorlenta {

// The name as the voice says it: the club's roster's pronunciation where it gives one.
const std::string& mluveneJmeno(const ZavodnikSnimku& zavodnik);

// The roster's gender of the racer; none where it is not known, and the name suggests it.
std::optional<Rod> rodZavodnika(const ZavodnikSnimku& zavodnik);

}  // namespace vorlenta
