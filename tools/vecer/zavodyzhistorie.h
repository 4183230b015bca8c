#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vorlenta {

class Databaze;

// A racer's row of `vysledky` as the championship reads it.
struct VysledekZHistorie {
    std::string jmeno{};
    std::optional<int> poradi{};
    bool diskvalifikovan = false;
};

// The results of the races of table `zavody` with these ids, in the order given, each race's
// rows by channel; none for a race the history lacks (chybi then names its id). Throws
// ChybaHistorie when the file cannot be read.
std::optional<std::vector<std::vector<VysledekZHistorie>>> vysledkyZavodu(
    Databaze& databaze, const std::vector<std::int64_t>& zavody, std::int64_t& chybi);

}  // namespace vorlenta
