#pragma once

// Race logs for the history's tests: the logs the tests keep, and the engine's race scenarios
// written as the running program writes its log.

#include <random>
#include <string>
#include <vector>

#include "prednistrana.h"
#include "scenar.h"
#include "zaznamenavanyzavod.h"
#include "zaznamovyhost.h"

namespace vorlenta::test {

// The scenario's race written to a log at `cesta`, as in the running program.
inline void zapisScenar(const Scenar& scenar, const std::string& cesta) {
    const Nastaveni nastaveni = nastaveniScenare(scenar.nastaveni);
    ZaznamovyHost host;
    ZapisovacZaznamu zapisovac(cesta);
    ZaznamenavanyZavod zavod(host, nastaveni, zapisovac);
    zavod.nastaveni(0, scenar.zavod, scenar.rychleCteni);
    for (std::size_t i = 0; i < scenar.kroky.size(); ++i) {
        const Krok& krok = scenar.kroky[i];
        host.odpovedi = krok.odpovedi;
        PredniStrana predni{zavod, casKroku(i), &scenar.zavod, scenar.rychleCteni};
        posli(krok.udalost, predni, predni.t, zavod.zavod().stav().ZaznamKanalu);
        host.vyzvedni();
    }
    zavod.konec(casKroku(scenar.kroky.size()));
}

// The logs the history's equality is checked on: the two kept with the race log's tests and
// every scenario of the engine, written into `slozka` under names the program would give.
inline std::vector<std::string> zaznamyTestu(const std::string& slozka) {
    const std::string testy = VORLENTA_TESTY_ZAZNAMU;
    std::vector<std::string> zaznamy = {testy + "/kola.jsonl", testy + "/ukazka.jsonl"};
    int sekunda = 0;
    for (const Scenar& scenar : scenareZavodu()) {
        char nazev[64];
        std::snprintf(nazev, sizeof nazev, "/zavod-2026-12-15-09%02d%02d.jsonl", sekunda / 60,
                      sekunda % 60);
        ++sekunda;
        zaznamy.push_back(slozka + nazev);
        zapisScenar(scenar, zaznamy.back());
    }
    return zaznamy;
}

// A race of `zavodniku` racers (1..8, on channels 1..) with these crossings (the unit's clock
// equal to the program's), polled every 350 ms and ticked by the race clock as the program
// does, logged at `cesta`.
inline void zapisPrujezdy(const std::string& cesta, const Nastaveni& nastaveni, int zavodniku,
                          std::vector<Prujezd> prujezdy) {
    std::sort(prujezdy.begin(), prujezdy.end(),
              [](const Prujezd& a, const Prujezd& b) { return a.cas < b.cas; });
    ZaznamovyHost host;
    ZapisovacZaznamu zapisovac(cesta);
    ZaznamenavanyZavod zavod(host, nastaveni, zapisovac);
    zavod.nastaveni(0);
    std::vector<Prujezd> synchronizace;
    for (int r = 0; r < zavodniku; ++r) {
        synchronizace.push_back({.kanal = r + 1, .cas = 100 + r});
    }
    zavod.cteni(350, blokCteni(synchronizace, zavod.zavod().stav().ZaznamKanalu));
    zavod.start(1000);
    zavod.tabule(1500);
    std::size_t dalsi = 0;
    std::int64_t hodiny = 1500;
    for (std::int64_t t = 1750; dalsi < prujezdy.size() || t < prujezdy.back().cas + 1000;
         t += 350) {
        std::vector<Prujezd> blok;
        while (dalsi < prujezdy.size() && prujezdy[dalsi].cas <= t) {
            blok.push_back(prujezdy[dalsi++]);
        }
        zavod.cteni(t, blokCteni(blok, zavod.zavod().stav().ZaznamKanalu));
        if (t >= hodiny + 1131) {
            hodiny += 1131;
            zavod.hodiny(hodiny);
        }
    }
    zavod.konec(prujezdy.back().cas + 2000);
}

// A race of `zavodniku` racers (1..8) over `kol` laps of some 4 to 5 s, with now and then a
// deslot, polled every 350 ms and ticked by the race clock as the program does, logged at
// `cesta`. The same seed gives the same race.
inline void zapisZavod(const std::string& cesta, int zavodniku, int kol, unsigned semeno) {
    const char* jmena[POCET_ZAVODNIKU] = {"Jan Novák",      "Eva Černá",  "Petr Svoboda",
                                          "Jana Dvořáková", "Tomáš Král", "Lucie Malá",
                                          "Martin Beneš",   "Hana Veselá"};
    std::map<int, std::string> zmeny{{POCET_KOL, std::to_string(kol)}};
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        zmeny[indexJmena(r)] = r < zavodniku ? jmena[r] : "";
    }
    const Nastaveni nastaveni = nastaveniScenare(zmeny);
    std::mt19937 nahoda(semeno);
    std::vector<Prujezd> prujezdy;  // every crossing, the unit's clock equal to the program's
    for (int r = 0; r < zavodniku; ++r) {
        std::int64_t cas = 3000 + 150 * r;
        for (int k = 0; k <= kol; ++k) {
            const bool vyjeti = k > 0 && nahoda() % 12 == 0;
            prujezdy.push_back({.kanal = r + 1, .cas = cas, .priznak = vyjeti ? 3 : 0});
            cas += 4000 + 120 * r + static_cast<std::int64_t>(nahoda() % 600) + (vyjeti ? 2500 : 0);
        }
    }
    zapisPrujezdy(cesta, nastaveni, zavodniku, std::move(prujezdy));
}

}  // namespace vorlenta::test
