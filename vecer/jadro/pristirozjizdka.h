#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "rozjizdkavecera.h"
#include "stavvecera.h"
#include "typzavodu.h"
#include "vecer.h"

namespace vorlenta {

// What the next heat's race starts with: which heat it is (for its race log) and its round's
// kind of session and length.
struct PripravaRozjizdky {
    RozjizdkaVecera rozjizdka{};
    TypZavodu typ = TypZavodu::naKola;
    int kol = 0;
    std::int64_t delkaMs = 0;
    int cislo = 0;   // the heat's number in the evening, from 1
    int celkem = 0;  // the heats the evening's plans hold now
};

// The next heat of the evening as its race is to start; none once the evening is done or while
// the next heat does not name its racers yet.
std::optional<PripravaRozjizdky> pripravaRozjizdky(const Vecer& vecer, const StavVecera& stav);

// A racer's name as the evening shows it: the roster's, else the file's.
using JmenoUcastnika = std::function<std::string(std::int64_t id)>;

// The board's line of the next heat: "Příští rozjížďka 3 ze 12: 1 Jan Novák, 2 Eva Černá".
std::string textPristiRozjizdky(const PripravaRozjizdky& pristi, const JmenoUcastnika& jmeno);
// What the voice says of it: "Příští rozjížďka: kanál jedna, Jan Novák; kanál dva, Eva Černá."
std::string hlaseniPristiRozjizdky(const PripravaRozjizdky& pristi, const JmenoUcastnika& jmeno);

// A heat's name in the window: "Rozjížďka 2", "Finále B".
std::string nazevRozjizdky(int finale, std::size_t poradi);

}  // namespace vorlenta
