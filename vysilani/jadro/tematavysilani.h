#pragma once

#include <string>
#include <string_view>

namespace vorlenta {

// The payloads' version, as the live results' API has one: fields may be added in later
// versions, none renamed or given another meaning.
inline constexpr int VERZE_VYSILANI = 1;

// The last level of each topic under vorlenta/<track>/.
inline constexpr std::string_view TEMA_STAV = "stav";            // the race now, retained
inline constexpr std::string_view TEMA_KOLA = "kola";            // every lap and correction
inline constexpr std::string_view TEMA_UDALOSTI = "udalosti";    // every event of the race
inline constexpr std::string_view TEMA_PRIPOJENI = "pripojeni";  // the program there or not

// The longest track name: a topic level that a screen shows as its heading.
inline constexpr std::size_t NEJDELSI_NAZEV_TRATI = 40;

// "vorlenta/<track>/<druh>".
std::string temaTrati(std::string_view trat, std::string_view druh);

// Why a track name cannot be a topic level, in Czech; empty when it can. It becomes one level of
// every topic, so it holds no "/" and no wildcard ("+", "#"), no control character and no
// broken UTF-8, starts with no "$" (the broker's own topics) and no blank, and is not empty.
std::string chybaNazvuTrati(std::string_view nazev);

}  // namespace vorlenta
