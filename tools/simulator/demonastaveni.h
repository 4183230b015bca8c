#pragma once

#include <array>
#include <string>
#include <string_view>

#include "zapissouboru.h"

namespace vorlenta::simulator {

inline constexpr std::array<std::string_view, 4> DEMO_ZAVODNICI = {
    "Jiří Novák", "Kateřina Dvořáková", "Tomáš Černý", "Lucie Procházková"};

// A settings file to try the program with: factory values, four named racers and the given
// port. Written in Windows-1250 like every settings file.
ZapsanySoubor zapisDemoNastaveni(const std::string& soubor, const std::string& port);

}  // namespace vorlenta::simulator
