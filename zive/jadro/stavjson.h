#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "snimekzavodu.h"

namespace vorlenta {

// The fields in the order the README lists them, for people who read the API's answers.
using JsonZive = nlohmann::ordered_json;

// The race as the live results give it out (/api/stav and every event of /api/udalosti):
// {"verze":1, "zavod":{...}, "zavodnici":[...]}, the racers in board order. The names of the
// fields are a promise to whoever builds on them: fields may be added, none renamed.
JsonZive stavJson(const SnimekZavodu& snimek);

// The gap cell as the board shows it ("1 [ 0:07:500 ]", " [ 0:01:250 ]"): the laps behind and
// the time behind. None for a leader, a disqualified racer or no gap yet.
struct ZtrataNaVedouciho {
    int kol = 0;
    int ms = 0;
};
std::optional<ZtrataNaVedouciho> ctiZtratu(std::string_view ztrata);

// A counted lap of the feed as /api/kola lists it.
JsonZive koloJson(const Deni& kolo, const std::string& jmeno);

}  // namespace vorlenta
