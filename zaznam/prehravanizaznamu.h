#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <optional>
#include <string>

#include "deni.h"
#include "prehravaczaznamu.h"
#include "snimekzavodu.h"
#include "udalost.h"

namespace vorlenta {

// Far beyond any race: a day of polls takes some 400 MB. Whoever reads a whole log first keeps
// to this.
inline constexpr std::size_t NEJVETSI_ZAZNAM = std::size_t{2} * 1024 * 1024 * 1024;

// Why a replay stopped before the end of its log.
struct ChybaPrehravani {
    enum class Druh {
        radek,    // a line that cannot be read: damaged, or of a newer program
        udalost,  // an input the race engine failed on
        cteni,    // the log could not be read to its end
    };
    Druh druh = Druh::radek;
    std::size_t radek = 0;  // the log's line, from 1; the last one read for `cteni`
    std::string zprava;     // in Czech and whole, naming the line, as the user reads it
};

// How a replay ended. A cut-off last line (a crash while it was written) is a note, not an
// error: everything before it was replayed.
struct KonecPrehravani {
    std::optional<ChybaPrehravani> chyba;
    std::string useknuto;  // the note of a cut-off last line; empty when the log ends whole
};

// Who follows a replay; each may be left empty.
struct SledovaniPrehravani {
    // What the engine reports, as it reports it.
    std::function<void(const Deni&)> deni;
    // Each input once the engine has taken it, with its line and the replay as it then stands.
    std::function<void(const Udalost&, std::size_t radek, const PrehravacZaznamu&)> poUdalosti;
    // After each input, the snapshot of the race that the running program's feed gave out
    // after it: the race's number and start as the log tells them (PocitadloZavodu), the
    // reports of the input. Built only when someone follows it.
    std::function<void(const SnimekZavodu&, const Udalost&, const PrehravacZaznamu&)> snimek;
};

// Reads the log line by line and hands every input to the engine of `prehravac`. A damaged
// line, a log that cannot be read to its end, or an input the engine throws on (whoever
// follows the reports included) stops the replay with that line. What poUdalosti or snimek
// throw leaves this function as it is.
KonecPrehravani prehrajZaznam(std::istream& zaznam, PrehravacZaznamu& prehravac,
                              const SledovaniPrehravani& sledovani = {});

}  // namespace vorlenta
