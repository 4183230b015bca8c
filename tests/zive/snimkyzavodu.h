#pragma once

// Snapshots of the race feed built by hand, for the live results' tests.

#include <string>

#include "snimekzavodu.h"

namespace vorlenta::test {

// A racer row with a name and figures; the rest as before the first lap.
inline ZavodnikSnimku jezdec(int kanal, std::string jmeno, int poradi = 0, int kola = 0) {
    ZavodnikSnimku z;
    z.kanal = kanal;
    z.jmeno = std::move(jmeno);
    z.poradi = poradi;
    z.kola = kola;
    z.nadrz = 8;
    return z;
}

// A race of `pocetKol` laps with the given racers in their rows (channel - 1).
inline SnimekZavodu zavod(FazeZavodu faze, std::initializer_list<ZavodnikSnimku> jezdci,
                          std::uint64_t cislo = 1, int pocetKol = 12) {
    SnimekZavodu s;
    s.cislo = cislo;
    s.cisloZavodu = faze == FazeZavodu::ceka ? 0 : 1;
    s.faze = faze;
    s.pocetKol = pocetKol;
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        s.zavodnici[static_cast<std::size_t>(r)].kanal = r + 1;
    }
    for (const ZavodnikSnimku& z : jezdci) {
        s.zavodnici[static_cast<std::size_t>(z.kanal - 1)] = z;
    }
    return s;
}

// A counted lap of the feed.
inline Deni kolo(int kanal, int cislo, int casMs, int poradi) {
    Deni d;
    d.druh = DruhDeni::kolo;
    d.radek = kanal - 1;
    d.kolo = cislo;
    d.casKola = casMs;
    d.rychlost = 500;
    d.poradi = poradi;
    return d;
}

}  // namespace vorlenta::test
