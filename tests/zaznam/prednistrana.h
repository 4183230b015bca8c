#pragma once

#include <cstdint>
#include <string_view>

#include "nastavenizavodu.h"
#include "zaznamenavanyzavod.h"

namespace vorlenta::test {

// The scenarios hand their events to an engine-like target; this one feeds the running
// program's logging front, with the program's clock of the step for the events that carry
// none in the scenario. With `poRestartu` set, a restart logs the next race's settings after
// it, as the program does at the start that follows.
struct PredniStrana {
    ZaznamenavanyZavod& zavod;
    std::int64_t t = 0;
    const NastaveniZavodu* poRestartu = nullptr;
    bool rychleCteni = false;  // how the line is read, logged with those settings

    void cteni(std::int64_t cas, std::string_view data) { zavod.cteni(cas, data); }
    void start(std::int64_t cas) { zavod.start(cas); }
    void tabule(std::int64_t cas) { zavod.tabule(cas); }
    void restart() {
        zavod.restart(t);
        if (poRestartu != nullptr) {
            zavod.nastaveni(t, *poRestartu, rychleCteni);
        }
    }
    void akce(std::int64_t cas, std::int32_t id) { zavod.akce(cas, id); }
    void ulityStart(std::int32_t kanal) { zavod.ulityStart(t, kanal); }
    void hodiny(std::int64_t cas) { zavod.hodiny(cas); }
    void preruseni(std::int64_t cas) { zavod.preruseni(cas); }
    void pokracovani(std::int64_t cas) { zavod.pokracovani(cas); }
    void opravaKola(std::int64_t cas, std::int32_t kanal, std::int32_t pocet) {
        zavod.opravaKola(cas, kanal, pocet);
    }
    void penalizace(std::int64_t cas, const Penalizace& penalizace) {
        zavod.penalizace(cas, penalizace);
    }
    void zruseniPenalizace(std::int64_t cas, std::int32_t cislo) {
        zavod.zruseniPenalizace(cas, cislo);
    }
};

}  // namespace vorlenta::test
