#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlenta {

// What the race director gives a racer beside lap corrections.
enum class DruhPenalizace {
    cas,         // seconds added to the racer's result at the finish
    kola,        // laps taken away at once, a correction that says why
    varovani,    // a warning: no effect on the result; shown, said and kept
    ulityStart,  // seconds for a jump start, given without a question, once per race
};

inline constexpr std::array<DruhPenalizace, 4> VSECHNY_PENALIZACE = {
    DruhPenalizace::cas, DruhPenalizace::kola, DruhPenalizace::varovani,
    DruhPenalizace::ulityStart};

// What a penalty may be: the voice says every amount from pieces rendered beforehand, and a
// reason is a short line on the board and in the records.
inline constexpr std::int32_t NEJVIC_SEKUND = 60;
inline constexpr std::int32_t NEJVIC_KOL = 10;
inline constexpr std::size_t NEJDELSI_DUVOD = 80;  // characters, not bytes

// A penalty as the race director asks for it.
struct Penalizace {
    DruhPenalizace druh = DruhPenalizace::varovani;
    std::int32_t kanal = 0;  // 1..8
    // cas and ulityStart: seconds 1..60; kola: laps 1..10; varovani: 0.
    std::int32_t pocet = 0;
    // UTF-8, at most 80 characters; a jump start's is the engine's own.
    std::string duvod{};

    bool operator==(const Penalizace&) const = default;

    // Seconds added to the result at the finish.
    bool casova() const {
        return druh == DruhPenalizace::cas || druh == DruhPenalizace::ulityStart;
    }
};

// A penalty the race took, under its number: 1, 2, ... in the order given in this race. Taking
// it back keeps it, marked, so that the numbers never move.
struct UdelenaPenalizace {
    std::int32_t cislo = 0;
    Penalizace penalizace{};
    std::int64_t t = 0;  // the program's clock when it was given
    bool zrusena = false;

    bool operator==(const UdelenaPenalizace&) const = default;
};

// What the start sequence does when a racer crosses the line before the start signal.
enum class ReakceNaUlityStart {
    otazka,      // asks whether to forget the crossing, or to end the program (the default)
    penalizace,  // a time penalty, given without a question, once per racer and race
    bezReakce,   // nothing: the crossing starts the racer's race anew, as every crossing before
                 // the start signal does
};

// The choice as the race log and the remembered options name it: "otazka", "penalizace",
// "bez_reakce".
std::string_view kodReakce(ReakceNaUlityStart reakce);
std::optional<ReakceNaUlityStart> reakceZKodu(std::string_view kod);

// What stands against one racer, of the penalties not taken back.
struct SoucetPenalizaci {
    std::int32_t ms = 0;        // time penalties, jump starts included
    std::int32_t kola = 0;      // laps taken by penalties
    std::int32_t varovani = 0;  // warnings
    bool ulityStart = false;    // a jump start's penalty, also one taken back: once per race

    bool operator==(const SoucetPenalizaci&) const = default;
};
SoucetPenalizaci soucetPenalizaci(const std::vector<UdelenaPenalizace>& penalizace,
                                  std::int32_t kanal);

// The kind as the race log and the live page name it: "cas", "kola", "varovani",
// "ulity_start".
std::string_view kodPenalizace(DruhPenalizace druh);
std::optional<DruhPenalizace> penalizaceZKodu(std::string_view kod);

// Why a reason cannot be taken: not UTF-8, a control character, longer than 80 characters,
// or nothing but blanks. None for a reason that can.
std::optional<std::string> vadaDuvodu(std::string_view duvod);

}  // namespace vorlenta
