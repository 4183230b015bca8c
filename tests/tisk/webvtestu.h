#pragma once

// The results site of the tests: a history of two races, one of eight with names no line holds,
// written as a site into a folder.

#include <memory>
#include <string>

#include "databaze.h"
#include "obnovahistorie.h"
#include "prikaz.h"
#include "zaznamyscenaru.h"

namespace vorlenta::test {

inline const std::string DLOUHE_JMENO =
    "Maximilián Bartoloměj Křišťan Vondráček-Hohenzollern z Dlouhé Louky nad Vltavou a Labem, "
    "mistr republiky v kategorii open";
inline const std::string JMENO_BEZ_MEZER =
    "Nejdelšíjménobezjedinémezerykterénaštěstížádnýjezdecklubunemáalereportmusíunéstikdyby";

// Two races logged and added to the history at `cesta` (a new file), two of the eight racers
// renamed to those names, one a name with HTML's own characters.
inline void naplnHistorii(Databaze& databaze, const std::string& slozka) {
    const std::string prvni = slozka + "/zavod-2027-01-15-190500.jsonl";
    const std::string druhy = slozka + "/zavod-2027-01-15-193000.jsonl";
    zapisZavod(prvni, 8, 15, 7);
    zapisZavod(druhy, 4, 10, 11);
    pridejZaznam(databaze, prvni);
    pridejZaznam(databaze, druhy);
    Prikaz prejmenuj = databaze.prikaz("UPDATE zavodnici SET jmeno = ? WHERE jmeno = ?");
    prejmenuj.s(DLOUHE_JMENO, std::string("Eva Černá")).proved();
    prejmenuj.s(JMENO_BEZ_MEZER, std::string("Tomáš Král")).proved();
    prejmenuj.s(std::string("Petr \"Blesk\" <Svoboda> & syn"), std::string("Petr Svoboda"))
        .proved();
}

}  // namespace vorlenta::test
