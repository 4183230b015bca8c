#pragma once

// The season the championship's tests share: six club evenings of five racers, written as race
// logs as the running program writes them, the first three rebuilt into an empty history and
// the other three added after them, as a club adds each evening's logs. Counted by hand with
// 10-8-6-5-4-3-2-1 and the worst result dropped (the positions in each evening):
//
//   evening   1  2  3  4  5   6     points                    dropped   total
//   Jan       1  3  1  1  3   4     10  6 10 10  6   5        (5)       42
//   Eva       2  1  2  3  1   5      8 10  8  6 10   4        (4)       42
//   Petr      3  2  4  2  2   2      6  8  5  8  8   8        (5)       38
//   Tomáš     5  4  5  5  -   1      4  5  4  4 (0) 10        (0)       27
//   Jana      4  5  3  4  4   3      5  4  6  5  5   6        (4)       27
//
// Jan and Eva by count-back (three wins to two), Tomáš and Jana too (a win to none). Evening 5
// is two races, final B (Jana alone) before final A (Eva, Petr, Jan): Jana is fourth. Teams of
// the best two: Modří (Jan, Eva) 18 16 18 16 16 9 = 93, Červení (Petr, Jana, Tomáš) 11 13 11
// 13 13 18 = 79.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "databaze.h"
#include "definiceserialu.h"
#include "obnovahistorie.h"
#include "scenar.h"
#include "serialyklubu.h"
#include "souborhistorie.h"
#include "zaznamyscenaru.h"

namespace vorlenta::test {

inline const char* const JAN = "Jan Novák";
inline const char* const EVA = "Eva Černá";
inline const char* const PETR = "Petr Svoboda";
inline const char* const JANA = "Jana Dvořáková";
inline const char* const TOMAS = "Tomáš Král";

// A race of `jmena` on channels 1, 2, ... over `kol` laps, finishing in that order: the k-th
// (from 0) laps in 4 s + k * 0.3 s. Logged at `cesta` as the program logs it.
inline void zapisZavodVPoradi(const std::string& cesta, const std::vector<std::string>& jmena,
                              int kol) {
    std::map<int, std::string> zmeny{{POCET_KOL, std::to_string(kol)}};
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        zmeny[indexJmena(r)] =
            static_cast<std::size_t>(r) < jmena.size() ? jmena[static_cast<std::size_t>(r)] : "";
    }
    std::vector<Prujezd> prujezdy;
    for (std::size_t r = 0; r < jmena.size(); ++r) {
        const int kanal = static_cast<int>(r) + 1;
        for (int k = 0; k <= kol; ++k) {
            prujezdy.push_back({.kanal = kanal,
                                .cas = 3000 + 50 * kanal + k * (4000 + 300 * static_cast<int>(r))});
        }
    }
    zapisPrujezdy(cesta, nastaveniScenare(zmeny), static_cast<int>(jmena.size()),
                  std::move(prujezdy));
}

struct SezonaVTestu {
    std::string historie;
    DefiniceSerialu definice;
};

// The evenings' races, each a list of racers in finishing order.
inline std::vector<std::vector<std::vector<std::string>>> vecerySezony() {
    return {{{JAN, EVA, PETR, JANA, TOMAS}}, {{EVA, PETR, JAN, TOMAS, JANA}},
            {{JAN, EVA, JANA, PETR, TOMAS}}, {{JAN, PETR, EVA, JANA, TOMAS}},
            {{JANA}, {EVA, PETR, JAN}},      {{TOMAS, PETR, JANA, JAN, EVA}}};
}

// The season in `slozka` (an empty folder): its logs, its history (historie.sqlite) with the
// teams in the roster, and the championship "Klubový pohár" stored there.
inline SezonaVTestu sezonaVTestu(const std::string& slozka) {
    SezonaVTestu sezona{slozka + "/historie.sqlite", {}};
    sezona.definice.nazev = "Klubový pohár";
    sezona.definice.sezona = "2027";
    sezona.definice.bodovani.skrtat = 1;
    std::vector<std::string> zaznamy;
    const auto vecery = vecerySezony();
    for (std::size_t v = 0; v < vecery.size(); ++v) {
        KoloSerialu kolo;
        for (std::size_t z = 0; z < vecery[v].size(); ++z) {
            const std::string nazev =
                "zavod-2027-0" + std::to_string(v + 1) + "-15-19" + std::to_string(z) + "000.jsonl";
            zapisZavodVPoradi(slozka + "/" + nazev, vecery[v][z], 3);
            zaznamy.push_back(slozka + "/" + nazev);
            kolo.zavody.push_back({nazev, 1});
        }
        sezona.definice.kola.push_back(kolo);
    }
    // Thrown rather than checked: both GoogleTest and QtTest build their seasons here.
    OtevrenaHistorie historie = otevriHistorii(sezona.historie);
    if (!historie.databaze) {
        throw std::runtime_error("historie sezony: " + std::to_string(historie.kod));
    }
    auto& databaze = historie.databaze;
    for (const std::string& zaznam : zaznamy) {
        const VysledekObnovy obnova = pridejZaznam(*databaze, zaznam);
        if (obnova.pridano != 1) {
            throw std::runtime_error(zaznam + ": " + obnova.chyba);
        }
    }
    databaze->proved(
        "UPDATE zavodnici SET tym = 'Modří' WHERE jmeno IN ('Jan Novák', 'Eva Černá');"
        "UPDATE zavodnici SET tym = 'Červení' WHERE jmeno IN ('Petr Svoboda', 'Jana "
        "Dvořáková', 'Tomáš Král')");
    sezona.definice.id = SerialyKlubu(*databaze).uloz(sezona.definice);
    return sezona;
}

// The standings of the season as counted by hand above, as `vorlenta-vecer serie` prints them.
inline const char* const PORADI_SEZONY =
    "1\tJan Novák\t42\t10\t6\t10\t10\t6\t(5)\n"
    "2\tEva Černá\t42\t8\t10\t8\t6\t10\t(4)\n"
    "3\tPetr Svoboda\t38\t6\t8\t(5)\t8\t8\t8\n"
    "4\tTomáš Král\t27\t4\t5\t4\t4\t(0)\t10\n"
    "5\tJana Dvořáková\t27\t5\t(4)\t6\t5\t5\t6\n";

}  // namespace vorlenta::test
