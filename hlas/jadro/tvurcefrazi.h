#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ceskacisla.h"
#include "fraze.h"
#include "penalizace.h"

namespace vorlenta {

// What the voice says, phrase by phrase, put together from pieces that are rendered once: the
// fixed ones (named, so that a recorded clip can replace them) and the racers' names.

// The leader's laps to go that are called (1: the last lap), and the time to go of a race
// against the clock, ms.
inline constexpr std::array<std::int32_t, 5> HLASENA_KOLA = {10, 5, 3, 2, 1};
inline constexpr std::array<std::int64_t, 6> HLASENY_CAS = {600'000, 300'000, 180'000,
                                                            120'000, 60'000,  30'000};
// The positions rendered beforehand: a race has at most eight racers.
inline constexpr std::int32_t HLASENA_PORADI = 8;

// "Vede Jiří Novák."
Fraze frazeVede(const std::string& jmeno);
// "Nejrychlejší kolo: Kateřina Dvořáková, tři celé šedesát čtyři."
Fraze frazeNejrychlejsiKolo(const std::string& jmeno, std::int32_t casKola);
// "Zbývá pět kol.", "Zbývají tři kola.", and for the last one "Poslední kolo!"
Fraze frazeZbyvaKol(std::int32_t kola);
// Time to go in a race against the clock, whole minutes or seconds: "Zbývají dvě minuty.",
// "Zbývá třicet sekund."; none left: "Čas vypršel."
Fraze frazeZbyvaCas(std::int64_t ms);
// "Tomáš Černý v cíli, třetí." ("Eva Černá v cíli, druhá."); without a position "... v cíli."
// The position in the racer's gender where the club's roster gives it, else as the name
// suggests (rodJmena).
Fraze frazeVCili(const std::string& jmeno, std::int32_t poradi,
                 std::optional<Rod> rod = std::nullopt);
// "Diskvalifikace: Jiří Novák." and "Návrat do závodu: Jiří Novák."
Fraze frazeDiskvalifikace(const std::string& jmeno);
Fraze frazeNavrat(const std::string& jmeno);
// The track call and the resume: "Závod přerušen!" and "Závod pokračuje."
Fraze frazePreruseni();
Fraze frazePokracovani();
// The race director's penalty: "Penalizace pět sekund: Jiří Novák.", "Penalizace jedno kolo:
// Jiří Novák.", "Varování: Jiří Novák."; a jump start's is said as a time penalty. Taken back:
// "Penalizace zrušena: Jiří Novák.", "Varování zrušeno: Jiří Novák."
Fraze frazePenalizace(const std::string& jmeno, DruhPenalizace druh, std::int32_t pocet);
Fraze frazeZruseniPenalizace(const std::string& jmeno, DruhPenalizace druh);
// One racer's lap: "Jiří Novák, čtyři celé pět."; a lap of an hour or more: "Jiří Novák, přes
// hodinu." Names are said without the blanks at their ends.
Fraze frazeKola(const std::string& jmeno, std::int32_t casKola);

// The gender a racer's name suggests, for the finishing position: a surname in "-á" (Nováková,
// Černá, ČERNÁ) is a woman's; any other name is taken as a man's.
Rod rodJmena(const std::string& jmeno);

// Every form of a racer's name the phrases use ("Jiří Novák", "Jiří Novák,", "Jiří Novák."),
// to be rendered before the name is first needed.
std::vector<CastFraze> castiJmena(const std::string& jmeno);

// Every fixed piece: the sentences, the positions and the parts of lap times up to an hour.
// These are the names of the recorded clips.
std::vector<CastFraze> pevneCasti();

}  // namespace vorlenta
