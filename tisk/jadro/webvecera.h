#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "vecer.h"
#include "webvysledku.h"

namespace vorlenta {

// The club evenings on the results site: a page per evening (its result, its program, each
// round's heats as links with their winners, each round's ranking) and a page per heat (its
// results in the evening, and a link to the race of the history it was, where the history has
// it), from the evenings' files: the history keeps races, not evenings.

struct StrankaWebu {
    std::string soubor{};
    std::string obsah{};
};

struct WebVecera {
    OdkazWebu odkaz{};                 // the evening's page, as the index lists it
    std::vector<StrankaWebu> stranky;  // the evening's page first, then its heats'
};

// The history's race of a heat by its race log's file name and its number in that log.
using ZavodRozjizdky =
    std::function<std::optional<std::int64_t>(const std::string& zaznam, std::int32_t cislo)>;

// The file names' base of an evening's pages: "vecer-<date>-<key>", of letters, digits and
// hyphens only, whatever the file holds.
std::string zakladVecera(const Vecer& vecer);

// The pages of an evening (its heats run as its file holds them) under the base given; `jmena`
// names the roster's racers the file does not name.
WebVecera webVecera(const Vecer& vecer, const std::string& zaklad,
                    const std::map<std::int64_t, std::string>& jmena, const ZavodRozjizdky& zavod,
                    const std::string& klub);

// The evenings of a folder: each *.json file there that reads as an evening's file, newest
// first. What did not read is in `preskoceno` (the reader's reason, naming the file).
std::vector<Vecer> veceryVeSlozce(const std::string& slozka, std::vector<std::string>& preskoceno);

}  // namespace vorlenta
