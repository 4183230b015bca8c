#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "parametryaut.h"
#include "porucha.h"

namespace vorlenta::simulator {

enum class Cil {
    Pseudoterminal,  // optionally linked to `cesta`
    Zarizeni,        // the serial device `cesta`
    Soubor,          // the file `cesta`, "-" for standard output, without pacing
};

struct Volby {
    Cil cil = Cil::Pseudoterminal;
    std::string cesta;
    std::optional<double> delkaSekund;
    ParametryAut auta;
    std::int64_t pocatekHodin = 0;
    std::string scenar;
    std::vector<Porucha> poruchy;  // in the order given
    std::string prujezdy;          // where to write the crossings sent
    std::string demoNastaveni;
    bool napoveda = false;
};

// How long a run into a file simulates when no duration is given.
inline constexpr double VYCHOZI_DELKA_SOUBORU = 60.0;

// The options of the command line (without the program name), or the Czech text of the first
// fault in them.
std::variant<Volby, std::string> rozeberVolby(const std::vector<std::string_view>& argumenty);

std::string textNapovedy();

}  // namespace vorlenta::simulator
