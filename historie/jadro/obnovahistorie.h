#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace vorlenta {

class Databaze;

struct VysledekObnovy {
    std::int32_t pridano = 0;     // races written
    std::int32_t preskoceno = 0;  // races the history held whole already
    std::string chyba{};          // why nothing of the log was added; empty when it was
    std::string useknuto{};       // the player's note of a cut-off last line
};

// Adds the races of a race log to the history as the running program would have written them,
// replayed through the race log player, in one transaction: a log that breaks off with a
// damaged line adds nothing. A race the history holds whole already is not added twice; one it
// holds in part (the program went down during it) is written anew. Throws ChybaHistorie when
// the history cannot be written.
VysledekObnovy pridejZaznam(Databaze& databaze, const std::string& cesta);
// The same from the log's text; `cesta` names it.
VysledekObnovy pridejZaznam(Databaze& databaze, const std::string& cesta, std::istream& text);

// The race logs of a folder ("zavod-*.jsonl") whose races the history lacks: logs not taken
// whole and not left out by the user. Full paths, by name.
std::vector<std::string> chybejiciZaznamy(Databaze& databaze, const std::string& slozka);

// The user chose not to add these logs: they are not offered again (the player still adds
// them).
void vynechejZaznamy(Databaze& databaze, const std::vector<std::string>& cesty);

}  // namespace vorlenta
