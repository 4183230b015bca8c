#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "definiceserialu.h"
#include "poradiserialu.h"
#include "zavodserialu.h"

namespace vorlenta {

// A racer as the standings name them: the roster's name and team now.
struct JezdecSerialu {
    std::string jmeno{};
    std::string tym{};  // empty: no team
};

// Everything a championship shows, computed at once from its definition and its rounds'
// results; never kept, so it cannot go stale.
struct StavSerialu {
    std::vector<std::string> kola{};                           // the rounds' headings
    std::vector<ZavodSerialu> vysledky{};                      // each round's results, as scored
    std::vector<RadekSerialu> poradi{};                        // the standings
    std::map<std::string, std::vector<RadekSerialu>> tridy{};  // per class, when there are any
    std::vector<RadekTymu> tymy{};  // the team standings, when any racer has a team
    std::map<std::int64_t, JezdecSerialu> jezdci{};
};

// The standings of the definition over these rounds' results (one per round of the definition)
// with the racers' names and teams.
StavSerialu spoctiStav(const DefiniceSerialu& definice, std::vector<ZavodSerialu> vysledky,
                       std::map<std::int64_t, JezdecSerialu> jezdci);

// The standings as lines, the way `vorlenta-vecer serie` prints them: "position TAB name TAB
// total TAB the points of each round", `-` for an unranked racer, a dropped round's points in
// parentheses, each line ended by LF. A racer the names lack is printed by their number.
std::string textPoradi(const std::vector<RadekSerialu>& poradi,
                       const std::map<std::int64_t, JezdecSerialu>& jezdci);

// A racer's result in a round: none when they have no result there.
const VysledekVSerialu* vysledekJezdce(const ZavodSerialu& kolo, std::int64_t jezdec);

// The chart of the season: per racer, the points that count (the dropped left out) summed up
// to each round, so that the last is the total.
std::map<std::int64_t, std::vector<int>> prubehSerialu(const StavSerialu& stav);

}  // namespace vorlenta
