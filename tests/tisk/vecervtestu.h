#pragma once

// The club evening of the reports' tests, and the figures its report must hold in order.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "odjezd.h"
#include "prevody.h"
#include "stavvecera.h"
#include "vecer.h"

namespace vorlenta::test {

// An evening of six (roster ids 1..6, named by the roster, not the file) on four channels:
// heats by the ranking ranked by total laps, then finals A and B over 5 laps with one moving
// up; every heat run as the plan has it, the lower id ahead, heat i the race 1 of the log
// "rozjizdka-<i>.jsonl".
inline Vecer vecerSesti() {
    Vecer vecer;
    vecer.klic = "5eb1a7";
    vecer.nazev = "Klubový večer – zimní pohár";
    vecer.datum = "2027-01-15";
    vecer.kanalu = 4;
    for (std::int64_t id = 1; id <= 6; ++id) {
        vecer.ucastnici.push_back({id, ""});
    }
    vecer.rundy.push_back({.typ = TypZavodu::naCas,
                           .delkaMs = 30000,
                           .format = FormatRozjizdek::podlePoradi,
                           .poradi = PravidloPoradi::kola});
    vecer.rundy.push_back({.typ = TypZavodu::naKola,
                           .kol = 5,
                           .format = FormatRozjizdek::finale,
                           .postup = 1,
                           .poradi = PravidloPoradi::finale});
    for (StavVecera stav = stavVecera(vecer, odjeteRund(vecer)); stav.pristi;
         stav = stavVecera(vecer, odjeteRund(vecer))) {
        const auto [r, h] = *stav.pristi;
        vecer.odjete.push_back(
            {.runda = r,
             .zaznam = "rozjizdka-" + std::to_string(vecer.odjete.size() + 1) + ".jsonl",
             .cisloZavodu = 1,
             .vysledek = odjed(stav.rundy[r].plan.rozjizdky[h], nizsiVpredu)});
    }
    return vecer;
}

// What the evening's report says, in order: the result, the program, then every heat's racers
// (position, lane, name, laps, best lap) and each round's ranking.
inline std::vector<std::string> udajeVecera(const Vecer& vecer,
                                            const std::map<std::int64_t, std::string>& jmena) {
    const auto odjete = odjeteRund(vecer);
    const StavVecera stav = stavVecera(vecer, odjete);
    std::vector<std::string> udaje = {"Výsledek večera"};
    for (const RadekVecera& r : stav.vysledek) {
        udaje.push_back(std::to_string(r.poradi) + "." + jmena.at(r.ucastnik) +
                        std::to_string(r.body));
    }
    udaje.insert(udaje.end(), {"Program", "1", "Závod na čas", "0:30 min", "Rozjížďky podle pořadí",
                               "kola celkem", "2", "Závod na kola", "5 kol", "Finále"});
    for (std::size_t r = 0; r < odjete.size(); ++r) {
        udaje.push_back("Runda " + std::to_string(r + 1));
        for (const VysledekRozjizdky& v : odjete[r]) {
            std::vector<VysledekJezdce> jezdci = v.jezdci;
            std::sort(jezdci.begin(), jezdci.end(),
                      [](const auto& a, const auto& b) { return a.poradi < b.poradi; });
            for (const VysledekJezdce& j : jezdci) {
                udaje.push_back(std::to_string(*j.poradi) + "." + std::to_string(j.kanal) +
                                jmena.at(j.ucastnik) + std::to_string(j.kola) +
                                CasNaText(*j.nejlepsiKolo));
            }
        }
        udaje.push_back("Pořadí rundy " + std::to_string(r + 1));
        for (const RadekPoradi& p : *stav.rundy[r].poradi) {
            udaje.push_back(std::to_string(p.poradi) + "." + jmena.at(p.ucastnik));
        }
    }
    return udaje;
}

}  // namespace vorlenta::test
