#pragma once

#include <optional>

#include "stavjson.h"

namespace vorlenta {

// The club evening in the live state, the field "vecer" beside "zavod" (README "The live
// results' API"): the heat this race is (from its settings), the next heat and the round's
// ranking (from the evening the feed carries). None for a race outside an evening.
std::optional<JsonZive> vecerJson(const SnimekZavodu& snimek);

}  // namespace vorlenta
