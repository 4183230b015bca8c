#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "blokcteni.h"
#include "nastaveni.h"
#include "nastavenizavodu.h"
#include "penalizace.h"
#include "stavzavodu.h"
#include "zavod.h"

namespace vorlenta::test {

// A race played as a list of steps. Each step is one event for the engine; afterwards the
// whole table is compared with the expected one (a step lists only the rows that change) and
// the host calls of the step with the expected lines (see ZaznamovyHost).
//
// Events are plain data, so that other tests can play the same scenarios through their own
// front of the engine (the race log writes every event before it reaches the engine).

struct Udalost {
    enum class Druh {
        cteni,
        start,
        tabule,
        restart,
        akce,
        ulityStart,
        hodiny,
        preruseni,
        pokracovani,
        oprava,
        penalizace,
        zruseniPenalizace
    };
    Druh druh = Druh::cteni;
    std::vector<Prujezd> prujezdy = {};    // cteni: the records of a full block
    std::optional<std::string> data = {};  // cteni: these bytes instead of a built block
    // akce: the id; ulityStart, oprava and penalizace: channel; hodiny: clock;
    // zruseniPenalizace: the penalty's number
    std::int64_t cislo = 0;
    std::int32_t pocet = 0;  // oprava: +1 or -1; penalizace: seconds or laps
    DruhPenalizace druhPenalizace = DruhPenalizace::varovani;  // penalizace
    std::string duvod = {};                                    // penalizace: its reason
    // The program's clock of the event instead of the step's (a tick carries its own anyway).
    std::optional<std::int64_t> t = {};
};

struct Krok {
    std::string popis;
    Udalost udalost;
    std::map<int, std::string> radky = {};            // row -> its ten cells joined by "|"
    std::vector<std::string> hlaseni = {};            // the host's lines during the step
    std::function<void(const Zavod&)> kontrola = {};  // further checks after the step
    std::deque<bool> odpovedi = {};  // answers to the step's questions, Yes when none is left
    // What the engine reports of the step (see popisDeni), when the step states it.
    std::optional<std::vector<std::string>> deni = {};
};

struct Scenar {
    std::string nazev;
    std::map<int, std::string> nastaveni;  // settings over the factory ones, by index
    std::vector<Krok> kroky;
    NastaveniZavodu zavod = {};  // the race's own settings, given with the settings
    // The line read fast: a block holds the records as they came, and asks whether to go on
    // only when it holds no whole record.
    bool rychleCteni = false;
};

// Scenarios print by name in test output.
inline void PrintTo(const Scenar& scenar, std::ostream* os) {
    *os << scenar.nazev;
}

// Hands the event to `cil`: the engine or anything with its event methods. A block is written
// against `ulozene`, the engine's ZaznamKanalu at that moment. `t` is the program's clock;
// the clock tick of a hodiny event carries its own.
template <typename Cil>
void posli(const Udalost& u, Cil& cil, std::int64_t tKroku,
           const std::array<Zaznam, POCET_KANALU>& ulozene) {
    const std::int64_t t = u.t.value_or(tKroku);
    switch (u.druh) {
        case Udalost::Druh::cteni:
            cil.cteni(t, u.data ? *u.data : blokCteni(u.prujezdy, ulozene));
            break;
        case Udalost::Druh::start:
            cil.start(t);
            break;
        case Udalost::Druh::tabule:
            cil.tabule(t);
            break;
        case Udalost::Druh::restart:
            cil.restart();
            break;
        case Udalost::Druh::akce:
            cil.akce(t, static_cast<std::int32_t>(u.cislo));
            break;
        case Udalost::Druh::ulityStart:
            cil.ulityStart(static_cast<std::int32_t>(u.cislo));
            break;
        case Udalost::Druh::hodiny:
            cil.hodiny(u.cislo);
            break;
        case Udalost::Druh::preruseni:
            cil.preruseni(t);
            break;
        case Udalost::Druh::pokracovani:
            cil.pokracovani(t);
            break;
        case Udalost::Druh::oprava:
            cil.opravaKola(t, static_cast<std::int32_t>(u.cislo), u.pocet);
            break;
        case Udalost::Druh::penalizace:
            cil.penalizace(t, {.druh = u.druhPenalizace,
                               .kanal = static_cast<std::int32_t>(u.cislo),
                               .pocet = u.pocet,
                               .duvod = u.duvod});
            break;
        case Udalost::Druh::zruseniPenalizace:
            cil.zruseniPenalizace(t, static_cast<std::int32_t>(u.cislo));
            break;
    }
}

// Shorthands for the events.
inline Udalost blok(std::vector<Prujezd> prujezdy) {
    return {.druh = Udalost::Druh::cteni, .prujezdy = std::move(prujezdy)};
}
inline Udalost surovaData(std::string data) {
    return {.druh = Udalost::Druh::cteni, .data = std::move(data)};
}
inline Udalost startDan() {
    return {.druh = Udalost::Druh::start};
}
inline Udalost tabule() {
    return {.druh = Udalost::Druh::tabule};
}
inline Udalost restart() {
    return {.druh = Udalost::Druh::restart};
}
inline Udalost akce(std::int32_t id) {
    return {.druh = Udalost::Druh::akce, .cislo = id};
}
inline Udalost ulityStart(std::int32_t kanal) {
    return {.druh = Udalost::Druh::ulityStart, .cislo = kanal};
}
inline Udalost hodiny(std::int64_t cas) {
    return {.druh = Udalost::Druh::hodiny, .cislo = cas};
}
inline Udalost preruseni() {
    return {.druh = Udalost::Druh::preruseni};
}
inline Udalost pokracovani() {
    return {.druh = Udalost::Druh::pokracovani};
}
inline Udalost oprava(std::int32_t kanal, std::int32_t pocet) {
    return {.druh = Udalost::Druh::oprava, .cislo = kanal, .pocet = pocet};
}
inline Udalost penalizace(std::int32_t kanal, DruhPenalizace druh, std::int32_t pocet,
                          std::string duvod) {
    return {.druh = Udalost::Druh::penalizace,
            .cislo = kanal,
            .pocet = pocet,
            .druhPenalizace = druh,
            .duvod = std::move(duvod)};
}
inline Udalost zruseniPenalizace(std::int32_t cislo) {
    return {.druh = Udalost::Druh::zruseniPenalizace, .cislo = cislo};
}
// The event at program time t instead of the step's.
inline Udalost vCase(Udalost udalost, std::int64_t t) {
    udalost.t = t;
    return udalost;
}

// The program's clock at step i (from 0) of a scenario.
inline std::int64_t casKroku(std::size_t i) {
    return 350 * static_cast<std::int64_t>(i + 1);
}

// The settings of a scenario: factory values, racers Adam, Bára, Cyril and Dana in rows 0..3,
// no racer in rows 4..7, then the scenario's own values.
inline Nastaveni nastaveniScenare(const std::map<int, std::string>& zmeny) {
    Nastaveni n;
    n.nastavTovarni();
    const char* jmena[POCET_ZAVODNIKU] = {"Adam", "Bára", "Cyril", "Dana", "", "", "", ""};
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        n[indexJmena(r)] = jmena[r];
    }
    for (const auto& [index, hodnota] : zmeny) {
        n[index] = hodnota;
    }
    return n;
}

inline std::string radekText(const RadekTabulky& radek) {
    std::string text;
    for (std::size_t i = 0; i < radek.size(); ++i) {
        text += (i == 0 ? "" : "|") + radek[i];
    }
    return text;
}

// Every scenario of the engine's tests; the first step of each follows program start
// (the initial rows filled from the scenario's settings).
const std::vector<Scenar>& scenareZavodu();

}  // namespace vorlenta::test
