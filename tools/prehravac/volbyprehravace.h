#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorlenta {

struct VolbyPrehravace {
    std::string zaznam{};                // the log to replay (the first one)
    std::vector<std::string> zaznamy{};  // every log given; more than one only with --do-historie
    std::optional<std::string> csv{};    // --csv FILE: the results file to write
    bool udalosti = false;               // --udalosti: messages, questions and sounds
    bool kroky = false;                  // --kroky: the table after every line that changed it
    bool kola = false;                   // --kola: every counted lap instead of the final table
    bool napoveda = false;               // --help or -h: the usage text only
    // --porovnej FILE: the simulator's crossings sent, to compare the counted laps with.
    std::optional<std::string> porovnej{};
    // --do-historie DB: the races of the logs are added to the race history DB, nothing else.
    std::optional<std::string> doHistorie{};
};

// The usage text, in Czech, ended by "\n".
extern const char* const NAPOVEDA_PREHRAVACE;

// The command-line arguments after the program name. The log and the options may come in any
// order; none when they are wrong (chyba then says why).
std::optional<VolbyPrehravace> ctiVolby(const std::vector<std::string>& argumenty,
                                        std::string& chyba);

}  // namespace vorlenta
