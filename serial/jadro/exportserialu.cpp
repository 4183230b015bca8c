/*
 * Turns standings that are already computed into text: CSV for racers or teams, indented JSON for
 * one championship, and compact JSON for the live page. Nothing is scored or sorted here; rows go
 * out in the order they arrive, and names and teams are looked up in the StavSerialu by roster id.
 * Both CSV functions build their lines with radekCsv, and both JSON functions build their rows
 * with jsonPoradi and jsonTymu, so a key changed there changes both outputs. Rounds are matched by
 * index alone, so the rows and the StavSerialu must come from the same rounds.
 */
#include "exportserialu.h"

#include <nlohmann/json.hpp>

#include "exporthistorie.h"
#include "textvysledku.h"

namespace vorlenta {

namespace {

using Json = nlohmann::ordered_json;

// The formula guard runs before the quoting: once quoted, every field begins with a quote and a
// leading "=" could no longer be seen.
std::string radekCsv(const std::vector<std::string>& pole) {
    std::string text;
    for (std::size_t i = 0; i < pole.size(); ++i) {
        text += (i == 0 ? "" : ";") + vUvozovkach(bezVzorce(pole[i]));
    }
    return text + "\r\n";
}

// The round columns add up to "Celkem" only without the values in parentheses: 10, (6), 8 makes
// 18.
std::string body(const BodyZavodu& b) {
    return b.skrtnuto ? "(" + std::to_string(b.body) + ")" : std::to_string(b.body);
}

// The round positions come from stav.vysledky whichever rows are passed, so a class's rows carry
// the positions of the whole round, not those counted within the class.
Json jsonPoradi(const std::vector<RadekSerialu>& poradi, const StavSerialu& stav) {
    Json radky = Json::array();
    for (const RadekSerialu& r : poradi) {
        const auto jezdec = stav.jezdci.find(r.jezdec);
        Json kola = Json::array();
        for (std::size_t k = 0; k < r.zavody.size(); ++k) {
            // With no stored result v is null; the round is still written, with a null position
            // and both flags false, so the array keeps one entry per round.
            const VysledekVSerialu* v =
                k < stav.vysledky.size() ? vysledekJezdce(stav.vysledky[k], r.jezdec) : nullptr;
            kola.push_back({{"body", r.zavody[k].body},
                            {"skrtnuto", r.zavody[k].skrtnuto},
                            {"vysledek", r.zavody[k].vysledek},
                            {"poradi", v != nullptr && v->poradi ? Json(*v->poradi) : Json()},
                            {"diskvalifikovan", v != nullptr && v->diskvalifikovan},
                            {"nedokoncil", v != nullptr && v->nedokoncil}});
        }
        // A racer not in stav.jezdci gets an empty name and team here and is known by "zavodnik"
        // alone; csvPoradi shows the id as the name instead.
        radky.push_back({{"poradi", r.poradi ? Json(*r.poradi) : Json()},
                         {"zavodnik", r.jezdec},
                         {"jmeno", jezdec != stav.jezdci.end() ? jezdec->second.jmeno : ""},
                         {"tym", jezdec != stav.jezdci.end() ? jezdec->second.tym : ""},
                         {"celkem", r.celkem},
                         {"vysledku", r.vysledku},
                         {"kola", kola}});
    }
    return radky;
}

// The table is written for both kinds, though scoring reads it only for tabulka.
Json jsonBodovani(const BodovaniSerialu& b) {
    return {{"druh", b.druh == DruhBodovani::tabulka ? "tabulka" : "porazenych_plus_jedna"},
            {"body", b.tabulka},
            {"za_nejrychlejsi_kolo", b.zaNejrychlejsiKolo},
            {"za_nejlepsi_kvalifikaci", b.zaNejlepsiKvalifikaci},
            {"za_ucast", b.zaUcast},
            {"za_diskvalifikaci", b.zaDiskvalifikaci},
            {"za_nedokonceni", b.zaNedokonceni},
            {"skrtat", b.skrtat},
            {"minimum", b.minimum}};
}

// Here "kola" holds bare point totals, not objects as in the racers' rows, since a team's rounds
// are never dropped.
Json jsonTymu(const StavSerialu& stav) {
    Json tymy = Json::array();
    for (const RadekTymu& t : stav.tymy) {
        tymy.push_back(
            {{"poradi", t.poradi}, {"tym", t.tym}, {"celkem", t.celkem}, {"kola", t.zavody}});
    }
    return tymy;
}

}  // namespace

std::string csvPoradi(const std::vector<RadekSerialu>& poradi, const StavSerialu& stav) {
    std::vector<std::string> nadpisy = {"Pořadí", "Jezdec", "Tým", "Celkem"};
    nadpisy.insert(nadpisy.end(), stav.kola.begin(), stav.kola.end());
    // The byte order mark stays outside radekCsv: it has to be the very first bytes, before the
    // opening quote.
    std::string text = "\xef\xbb\xbf" + radekCsv(nadpisy);
    for (const RadekSerialu& r : poradi) {
        const auto jezdec = stav.jezdci.find(r.jezdec);
        std::vector<std::string> pole = {
            r.poradi ? std::to_string(*r.poradi) : "-",
            jezdec != stav.jezdci.end() ? jezdec->second.jmeno : std::to_string(r.jezdec),
            jezdec != stav.jezdci.end() ? jezdec->second.tym : "", std::to_string(r.celkem)};
        for (const BodyZavodu& b : r.zavody) {
            pole.push_back(body(b));
        }
        text += radekCsv(pole);
    }
    return text;
}

std::string csvTymu(const StavSerialu& stav) {
    std::vector<std::string> nadpisy = {"Pořadí", "Tým", "Celkem"};
    nadpisy.insert(nadpisy.end(), stav.kola.begin(), stav.kola.end());
    std::string text = "\xef\xbb\xbf" + radekCsv(nadpisy);
    for (const RadekTymu& t : stav.tymy) {
        std::vector<std::string> pole = {std::to_string(t.poradi), t.tym, std::to_string(t.celkem)};
        for (const int b : t.zavody) {
            pole.push_back(std::to_string(b));
        }
        text += radekCsv(pole);
    }
    return text;
}

std::string jsonSerialu(const DefiniceSerialu& definice, const StavSerialu& stav) {
    Json kola = Json::array();
    for (std::size_t k = 0; k < definice.kola.size(); ++k) {
        Json zavody = Json::array();
        for (const KlicZavodu& z : definice.kola[k].zavody) {
            zavody.push_back({{"zaznam", z.zaznam}, {"cislo_zavodu", z.cislo}});
        }
        kola.push_back({{"nazev", nazevKola(definice, k)}, {"zavody", zavody}});
    }
    // Made an object explicitly, so a championship without classes writes {} and not null.
    Json tridy = Json::object();
    for (const auto& [trida, poradi] : stav.tridy) {
        tridy[trida] = jsonPoradi(poradi, stav);
    }
    const Json serial = {{"nazev", definice.nazev},
                         {"sezona", definice.sezona},
                         {"bodovani", jsonBodovani(definice.bodovani)},
                         {"tym_nejlepsich", definice.tymNejlepsich},
                         {"kola", kola},
                         {"poradi", jsonPoradi(stav.poradi, stav)},
                         {"tridy", tridy},
                         {"tymy", jsonTymu(stav)}};
    // dump throws on a string that is not valid UTF-8.
    return serial.dump(2) + "\n";
}

std::string jsonZiveSerie(const std::vector<std::pair<DefiniceSerialu, StavSerialu>>& serialy) {
    Json seznam = Json::array();
    for (const auto& [definice, stav] : serialy) {
        seznam.push_back({{"nazev", definice.nazev},
                          {"sezona", definice.sezona},
                          {"kola", stav.kola},
                          {"poradi", jsonPoradi(stav.poradi, stav)},
                          {"tymy", jsonTymu(stav)}});
    }
    // The inner pair becomes a key with its value. Without an indent dump adds no line breaks, and
    // those inside strings are escaped.
    return Json{{"serialy", seznam}}.dump();
}

}  // namespace vorlenta
