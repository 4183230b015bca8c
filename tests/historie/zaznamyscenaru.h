#pragma once

// Race logs for the history's tests: the logs the tests keep, and the engine's race scenarios
// written as the running program writes its log.

#include <string>
#include <vector>

#include "scenar.h"
#include "zaznamenavanyzavod.h"
#include "zaznamovyhost.h"

namespace vorlenta::test {

// The scenario's race written to a log at `cesta`, as in the running program.
inline void zapisScenar(const Scenar& scenar, const std::string& cesta) {
    struct PredniStrana {
        ZaznamenavanyZavod& zavod;
        std::int64_t t = 0;
        void cteni(std::int64_t cas, std::string_view data) { zavod.cteni(cas, data); }
        void start(std::int64_t cas) { zavod.start(cas); }
        void tabule(std::int64_t cas) { zavod.tabule(cas); }
        void restart() {
            zavod.restart(t);
            zavod.nastaveni(t);  // the next race's start, as the program logs it
        }
        void akce(std::int64_t cas, std::int32_t id) { zavod.akce(cas, id); }
        void ulityStart(std::int32_t kanal) { zavod.ulityStart(t, kanal); }
        void hodiny(std::int64_t cas) { zavod.hodiny(cas); }
    };
    const Nastaveni nastaveni = nastaveniScenare(scenar.nastaveni);
    ZaznamovyHost host;
    ZapisovacZaznamu zapisovac(cesta);
    ZaznamenavanyZavod zavod(host, nastaveni, zapisovac);
    zavod.nastaveni(0);
    for (std::size_t i = 0; i < scenar.kroky.size(); ++i) {
        const Krok& krok = scenar.kroky[i];
        host.odpovedi = krok.odpovedi;
        PredniStrana predni{zavod, casKroku(i)};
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

}  // namespace vorlenta::test
