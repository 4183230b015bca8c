/*
 * Turns a championship's standings into a report, and into diplomas for its first three. A single
 * pass over the standings fills both the table and the chart, so a racer's row and line come from
 * the same rounds. The positions, totals and dropped rounds are taken as given; only the running
 * sums of the chart are worked out here. Names are looked up by the racer's id for the report and
 * the diplomas alike.
 */
#include "protokolserialu.h"

#include "textyprotokolu.h"

namespace vorlenta {

namespace {

// An id missing from the map still gets a text, e.g. "Závodník 7", so no row is left nameless.
std::string jmeno(const std::map<std::int64_t, std::string>& jmena, std::int64_t id) {
    const auto j = jmena.find(id);
    return j != jmena.end() ? j->second : "Závodník " + std::to_string(id);
}

// The two marks combine: 12 points give "12", dropped "(12)", no result a dash, and a dropped
// round without a result a dash in parentheses.
std::string bodyKola(const BodyZavodu& b) {
    const std::string text = b.vysledek ? std::to_string(b.body) : "\u2013";
    return b.skrtnuto ? "(" + text + ")" : text;
}

}  // namespace

Protokol protokolSerialu(const std::string& nazev, const std::vector<std::string>& kola,
                         const std::vector<RadekSerialu>& poradi,
                         const std::map<std::int64_t, std::string>& jmena) {
    Protokol p;
    p.titul = nazev;
    p.podtitul = "Pořadí seriálu po " + std::to_string(kola.size()) + ". kole";
    TabulkaProtokolu t{{{"Poř.", Zarovnani::vpravo, 0.6},
                        {"Jméno", Zarovnani::vlevo, 3},
                        {"Celkem", Zarovnani::vpravo, 0.9}},
                       {}};
    // One column per round follows the three fixed ones. The rows below take their cells from
    // r.zavody, so it must hold as many rounds as kola, in the same order, for the cells to fall
    // under their headings.
    for (std::size_t k = 0; k < kola.size(); ++k) {
        t.sloupce.push_back({std::to_string(k + 1) + ".", Zarovnani::vpravo, 0.7});
    }
    Graf g{"Body po kolech", "Kolo", "Body", OsaY::body, {}};
    for (const RadekSerialu& r : poradi) {
        std::vector<std::string> radek = {textPoradi(r.poradi), jmeno(jmena, r.jezdec),
                                          std::to_string(r.celkem)};
        // Channel 0 lets the chart colour the line by its order, as a season has no lane to take a
        // colour from.
        RadaGrafu rada{jmeno(jmena, r.jezdec), 0, {}};
        int soucet = 0;
        for (std::size_t k = 0; k < r.zavody.size(); ++k) {
            radek.push_back(bodyKola(r.zavody[k]));
            // A dropped round adds nothing but still gets its point, so the line runs flat there:
            // rounds of 10, a dropped 4 and 8 are drawn as 10, 10, 18.
            if (!r.zavody[k].skrtnuto) {
                soucet += r.zavody[k].body;
            }
            rada.body.emplace_back(static_cast<double>(k + 1), soucet);
        }
        t.radky.push_back(std::move(radek));
        g.rady.push_back(std::move(rada));
    }
    p.bloky.emplace_back(Nadpis{"Pořadí"});
    p.bloky.emplace_back(std::move(t));
    p.bloky.emplace_back(Odstavec{"Body v závorce jsou škrtnuté, pomlčka je kolo bez výsledku."});
    // Without rounds both the list and the chart would be empty, so they are left out together.
    if (!kola.empty()) {
        TabulkaProtokolu seznam{{{"Kolo", Zarovnani::vpravo, 0.6}, {"Akce", Zarovnani::vlevo, 5}},
                                {}};
        for (std::size_t k = 0; k < kola.size(); ++k) {
            seznam.radky.push_back({std::to_string(k + 1) + ".", kola[k]});
        }
        p.bloky.emplace_back(Nadpis{"Kola"});
        p.bloky.emplace_back(std::move(seznam));
        p.bloky.emplace_back(std::move(g));
    }
    return p;
}

std::vector<Umisteni> stupneSerialu(const std::vector<RadekSerialu>& poradi,
                                    const std::map<std::int64_t, std::string>& jmena) {
    std::vector<Umisteni> stupne;
    for (const RadekSerialu& r : poradi) {
        // A racer without a position cannot get a diploma; places past third are left for diplomy
        // to drop.
        if (r.poradi) {
            stupne.push_back({*r.poradi, jmeno(jmena, r.jezdec)});
        }
    }
    return stupne;
}

Protokol diplomySerialu(const std::string& nazev, const std::string& sezona,
                        const std::vector<RadekSerialu>& poradi,
                        const std::map<std::int64_t, std::string>& jmena,
                        const TextyDiplomu& texty) {
    Protokol p;
    p.titul = "Diplomy: " + nazev;
    // An empty season gives an empty date text rather than the word "Sezóna" alone.
    p.diplomy = diplomy(stupneSerialu(poradi, jmena), nazev,
                        sezona.empty() ? std::string() : "Sezóna " + sezona, texty);
    return p;
}

}  // namespace vorlenta
