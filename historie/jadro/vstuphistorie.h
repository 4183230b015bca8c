#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "deni.h"
#include "snimekzavodu.h"
#include "stavzavodu.h"
#include "typzavodu.h"

namespace vorlenta {

class Nastaveni;

// One input of a race as the history takes it: what the engine reported during it and where
// the race stands after it. Built by vstupHistorie alone, from the race feed's snapshot: the
// running program's feed and the replay of a log give out the same snapshots, so that a
// history rebuilt from the logs equals the one written live.
struct VstupHistorie {
    std::int32_t cisloZavodu = 0;  // the race's number in its run; 0 before the first start
    bool poRestartu = false;       // the race was reset: the input belongs to no race
    TypZavodu typ = TypZavodu::naKola;
    std::int32_t pocetKol = 0;
    std::int32_t delkaDrahy = 0;                       // m
    std::int32_t meritko = 0;                          // the scale's denominator
    std::array<std::string, POCET_ZAVODNIKU> jmena{};  // empty: no racer in the row
    // The roster's key of each row's racer, where the race's settings name one.
    std::array<std::string, POCET_ZAVODNIKU> klice{};
    Tabulka tabulka{};  // the board's texts after the input
    std::array<bool, POCET_ZAVODNIKU> diskvalifikovan{};
    std::int64_t casZavodu = 0;  // ms, the race clock
    // ms, the winner's total time as the results file has it (the race clock with the winner's
    // time penalties, where the race had one)
    std::int64_t casVysledku = 0;
    std::vector<Deni> deni{};
    SdilenaRozjizdka rozjizdka{};  // the heat of a club evening the race is; none for most
};

// The input of the snapshot given out after it, with the settings the race took it with (the
// settings in force, or in a replay the log's).
VstupHistorie vstupHistorie(const SnimekZavodu& snimek, const Nastaveni& nastaveni);

}  // namespace vorlenta
