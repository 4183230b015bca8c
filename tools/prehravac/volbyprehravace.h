#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorlenta {

struct VolbyPrehravace {
    std::string zaznam{};              // the log to replay
    std::optional<std::string> csv{};  // --csv FILE: the results file to write
    bool udalosti = false;             // --udalosti: messages, questions and sounds
    bool kroky = false;                // --kroky: the table after every line that changed it
    bool kola = false;                 // --kola: every counted lap instead of the final table
    bool napoveda = false;             // --help or -h: the usage text only
    // --porovnej FILE: the simulator's crossings sent, to compare the counted laps with.
    std::optional<std::string> porovnej{};
};

// The usage text, in Czech, ended by "\n".
extern const char* const NAPOVEDA_PREHRAVACE;

// The command-line arguments after the program name. The log and the options may come in any
// order; none when they are wrong (chyba then says why).
std::optional<VolbyPrehravace> ctiVolby(const std::vector<std::string>& argumenty,
                                        std::string& chyba);

}  // namespace vorlenta
