/*
 * Builds the evening's part of the live state from two sources that may each be missing: the heat
 * set for this race and the overview of the evening. With neither there is no object at all; with
 * one of them, the parts that the other would fill are null.
 */
#include "vecerjson.h"

namespace vorlenta {

namespace {

using json = JsonZive;

// The final's number becomes a letter, 0 to "A" and 1 to "B"; a negative one means no final and
// gives null.
json rozjizdkaJson(const SdilenaRozjizdka& r) {
    if (!r) {
        return nullptr;
    }
    return {
        {"runda", r->runda},
        {"rozjizdka", r->rozjizdka},
        {"finale",
         r->finale >= 0 ? json(std::string(1, static_cast<char>('A' + r->finale))) : json(nullptr)},
    };
}

json pristiJson(const PrehledVecera& p) {
    // Number 0 stands for no next heat.
    if (p.pristiCislo == 0) {
        return nullptr;
    }
    json jezdci = json::array();
    for (const JezdecPrehledu& j : p.pristiJezdci) {
        jezdci.push_back({{"kanal", j.kanal}, {"jmeno", j.jmeno}});
    }
    return {
        {"cislo", p.pristiCislo},         {"celkem", p.celkem},     {"runda", p.pristiRunda},
        {"rozjizdka", p.pristiRozjizdka}, {"nazev", p.pristiNazev}, {"text", p.pristiText},
        {"jezdci", std::move(jezdci)},
    };
}

json poradiJson(const PrehledVecera& p) {
    if (p.runda == 0) {
        return nullptr;
    }
    json radky = json::array();
    for (const RadekPrehledu& r : p.poradi) {
        radky.push_back({{"poradi", r.poradi}, {"jmeno", r.jmeno}, {"hodnota", r.hodnota}});
    }
    return {
        {"runda", p.runda},
        {"nazev", p.nazevRundy},
        {"konecne", p.konecne},
        {"poradi", std::move(radky)},
    };
}

}  // namespace

std::optional<JsonZive> vecerJson(const SnimekZavodu& s) {
    if (!s.vecer && !s.rozjizdka) {
        return std::nullopt;
    }
    // Built even when the evening is there, hence the checks of `rozjizdka`, which may be null
    // then. It is used only without the evening, to keep the name and date from the heat.
    const PrehledVecera prazdny{.nazev = s.rozjizdka ? s.rozjizdka->nazev : std::string(),
                                .datum = s.rozjizdka ? s.rozjizdka->datum : std::string()};
    const PrehledVecera& p = s.vecer ? *s.vecer : prazdny;
    return json{
        {"nazev", p.nazev},        {"datum", p.datum},
        {"hotovo", p.hotovo},      {"rozjizdka", rozjizdkaJson(s.rozjizdka)},
        {"pristi", pristiJson(p)}, {"poradi_rundy", poradiJson(p)},
    };
}

}  // namespace vorlenta
