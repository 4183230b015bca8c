/*
 * Turns a club evening into a report and into diplomas, and offers the report's tables and
 * headings one by one for use elsewhere. The evening's state is computed by stavVecera from the
 * program and the heats run; the functions here only put its rankings into words. The report goes
 * from the evening's result through the program to each round with its heats and its ranking.
 * Rounds and heats are indexed from 0 in the data and numbered from 1 in the texts.
 */
#include "protokolvecera.h"

#include <algorithm>

#include "prevody.h"
#include "stavvecera.h"
#include "textyprotokolu.h"

namespace vorlenta {

namespace {

// Goes through the entrants first, and an entrant whose name is empty falls through to the
// roster's map. An id found in neither gives a text such as "Závodník 7".
std::string jmeno(const Vecer& vecer, const std::map<std::int64_t, std::string>& jmena,
                  std::int64_t id) {
    for (const Ucastnik& u : vecer.ucastnici) {
        if (u.id == id && !u.jmeno.empty()) {
            return u.jmeno;
        }
    }
    const auto j = jmena.find(id);
    return j != jmena.end() ? j->second : "Závodník " + std::to_string(id);
}

// The finale case leaves the switch for the return below it, which also serves a value outside the
// enum, so every path returns a text.
std::string textPravidla(PravidloPoradi p) {
    switch (p) {
        case PravidloPoradi::body:
            return "body";
        case PravidloPoradi::kola:
            return "kola celkem";
        case PravidloPoradi::nejlepsiKolo:
            return "nejlepší kolo";
        case PravidloPoradi::finale:
            break;
    }
    return "pořadí finále";
}

// A lap race is measured in laps and delkaMs is not looked at; the other kinds go by time, where 0
// or less means a race without an end.
std::string delka(const Runda& r) {
    if (r.typ == TypZavodu::naKola) {
        return pocetKol(r.kol);
    }
    return r.delkaMs > 0 ? CasNaMinuty(r.delkaMs) + " min" : "bez konce";
}

}  // namespace

// Gives callers elsewhere the same lookup the tables here use, so a racer is named alike in both.
std::string jmenoVeVeceru(const Vecer& vecer, const std::map<std::int64_t, std::string>& jmena,
                          std::int64_t id) {
    return jmeno(vecer, jmena, id);
}

TabulkaProtokolu tabulkaProgramu(const Vecer& vecer) {
    TabulkaProtokolu t{{{"Runda", Zarovnani::vpravo, 0.7},
                        {"Druh", Zarovnani::vlevo, 1.6},
                        {"Délka", Zarovnani::vpravo, 1},
                        {"Formát", Zarovnani::vlevo, 2},
                        {"Pořadí podle", Zarovnani::vlevo, 1.4}},
                       {}};
    for (std::size_t r = 0; r < vecer.rundy.size(); ++r) {
        const Runda& runda = vecer.rundy[r];
        t.radky.push_back({std::to_string(r + 1), std::string(nazevTypu(runda.typ)), delka(runda),
                           std::string(nazevFormatu(runda.format)), textPravidla(runda.poradi)});
    }
    return t;
}

TabulkaProtokolu tabulkaRozjizdky(const Vecer& vecer,
                                  const std::map<std::int64_t, std::string>& jmena,
                                  const VysledekRozjizdky& v) {
    TabulkaProtokolu t{{{"Poř.", Zarovnani::vpravo, 0.6},
                        {"Dráha", Zarovnani::vpravo, 0.8},
                        {"Jméno", Zarovnani::vlevo, 3},
                        {"Kola", Zarovnani::vpravo, 0.7},
                        {"Nejlepší kolo", Zarovnani::vpravo, 1.3},
                        {"Poznámka", Zarovnani::vlevo, 1.3}},
                       {}};
    // Pointers are sorted instead of the results, which are const and would otherwise have to be
    // copied. They stay valid because v.jezdci does not change while the table is built.
    std::vector<const VysledekJezdce*> poradi;
    for (const VysledekJezdce& j : v.jezdci) {
        poradi.push_back(&j);
    }
    // A racer without a position counts as 1000 and so goes last, as long as real positions stay
    // below that: positions 2, none, 1 come out as 1, 2, none. The sort is stable, so racers
    // sharing a position, or having none, keep the order they came in.
    std::stable_sort(poradi.begin(), poradi.end(), [](const auto* a, const auto* b) {
        return a->poradi.value_or(1000) < b->poradi.value_or(1000);
    });
    for (const VysledekJezdce* j : poradi) {
        t.radky.push_back({textPoradi(j->poradi), std::to_string(j->kanal),
                           jmeno(vecer, jmena, j->ucastnik), std::to_string(j->kola),
                           casKola(j->nejlepsiKolo), j->diskvalifikovan ? "diskvalifikován" : ""});
    }
    return t;
}

TabulkaProtokolu tabulkaPoradiRundy(const Vecer& vecer,
                                    const std::map<std::int64_t, std::string>& jmena,
                                    const PoradiRundy& poradi) {
    TabulkaProtokolu t{{{"Poř.", Zarovnani::vpravo, 0.6},
                        {"Jméno", Zarovnani::vlevo, 3},
                        {"Body", Zarovnani::vpravo, 0.8},
                        {"Kola", Zarovnani::vpravo, 0.8},
                        {"Nejlepší kolo", Zarovnani::vpravo, 1.3}},
                       {}};
    for (const RadekPoradi& r : poradi) {
        t.radky.push_back({textPoradi(r.poradi), jmeno(vecer, jmena, r.ucastnik),
                           std::to_string(r.body), std::to_string(r.kola),
                           casKola(r.nejlepsiKolo)});
    }
    return t;
}

std::string nazevRozjizdky(const VysledekRozjizdky& v, std::size_t i) {
    // The range keeps the letter within A to Z: finale 0 gives "Finále A" and 25 "Finále Z".
    // Outside it the heat is named by its index, so i = 0 gives "Rozjížďka 1".
    if (v.finale >= 0 && v.finale < 26) {
        return "Finále " + std::string(1, static_cast<char>('A' + v.finale));
    }
    return "Rozjížďka " + std::to_string(i + 1);
}

// The index r must be below vecer.rundy.size(); callers check it, as the loop in protokolVecera
// does.
std::string nadpisRundy(const Vecer& vecer, std::size_t r) {
    return "Runda " + std::to_string(r + 1) + ": " + std::string(nazevTypu(vecer.rundy[r].typ));
}

std::string nadpisVysledku(const StavVecera& stav) {
    return stav.hotovo ? "Výsledek večera" : "Průběžný výsledek večera";
}

TabulkaProtokolu tabulkaVysledkuVecera(const Vecer& vecer,
                                       const std::map<std::int64_t, std::string>& jmena,
                                       const StavVecera& stav) {
    TabulkaProtokolu t{{{"Poř.", Zarovnani::vpravo, 0.6},
                        {"Jméno", Zarovnani::vlevo, 3},
                        {"Body", Zarovnani::vpravo, 0.8}},
                       {}};
    for (const RadekVecera& r : stav.vysledek) {
        t.radky.push_back(
            {textPoradi(r.poradi), jmeno(vecer, jmena, r.ucastnik), std::to_string(r.body)});
    }
    return t;
}

std::string podtitulVecera(const Vecer& vecer) {
    return denCesky(vecer.datum) + " \u00b7 " + std::to_string(vecer.ucastnici.size()) +
           " účastníků \u00b7 " + std::to_string(vecer.kanalu) + " kanály";
}

Protokol protokolVecera(const Vecer& vecer,
                        const std::vector<std::vector<VysledekRozjizdky>>& odjete,
                        const std::map<std::int64_t, std::string>& jmena) {
    // Computed once and used for both the evening's result and the rounds' rankings, so the two
    // parts of the report agree.
    const StavVecera stav = stavVecera(vecer, odjete);
    Protokol p;
    p.titul = vecer.nazev;
    p.podtitul = podtitulVecera(vecer);
    // With nobody ranked yet, the report starts at the program instead of an empty result.
    if (!stav.vysledek.empty()) {
        p.bloky.emplace_back(Nadpis{nadpisVysledku(stav)});
        p.bloky.emplace_back(tabulkaVysledkuVecera(vecer, jmena, stav));
    }
    p.bloky.emplace_back(Nadpis{"Program"});
    p.bloky.emplace_back(tabulkaProgramu(vecer));
    // The loop stops at the shorter of the two lists: with four rounds planned and heats given for
    // two, the last two appear only in the program.
    for (std::size_t r = 0; r < vecer.rundy.size() && r < odjete.size(); ++r) {
        p.bloky.emplace_back(Nadpis{nadpisRundy(vecer, r)});
        for (std::size_t h = 0; h < odjete[r].size(); ++h) {
            // The heat's name is a paragraph and not a heading, which keeps it below the heading
            // of its round.
            p.bloky.emplace_back(Odstavec{nazevRozjizdky(odjete[r][h], h)});
            p.bloky.emplace_back(tabulkaRozjizdky(vecer, jmena, odjete[r][h]));
        }
        // The size is tested before the index, since the state may hold fewer rounds, and a
        // round's ranking is optional: without one the heats stand alone.
        if (r < stav.rundy.size() && stav.rundy[r].poradi) {
            p.bloky.emplace_back(Odstavec{"Pořadí rundy " + std::to_string(r + 1)});
            p.bloky.emplace_back(tabulkaPoradiRundy(vecer, jmena, *stav.rundy[r].poradi));
        }
    }
    return p;
}

std::vector<Umisteni> stupneVecera(const Vecer& vecer,
                                   const std::vector<std::vector<VysledekRozjizdky>>& odjete,
                                   const std::map<std::int64_t, std::string>& jmena) {
    std::vector<Umisteni> stupne;
    // The loop names a data member of the returned state directly, which keeps a temporary state
    // alive to the loop's end. A getter returning a reference would not do so before C++23. The
    // whole ranking is passed on, as diplomy picks the first three.
    for (const RadekVecera& r : stavVecera(vecer, odjete).vysledek) {
        stupne.push_back({r.poradi, jmeno(vecer, jmena, r.ucastnik)});
    }
    return stupne;
}

Protokol diplomyVecera(const Vecer& vecer, const std::map<std::int64_t, std::string>& jmena,
                       const TextyDiplomu& texty) {
    Protokol p;
    p.titul = "Diplomy: " + vecer.nazev;
    // The heats come from the evening itself through odjeteRund, so the caller passes none, unlike
    // for protokolVecera. The ranking is taken as it stands, without looking at whether the
    // evening is finished.
    p.diplomy =
        diplomy(stupneVecera(vecer, odjeteRund(vecer), jmena), vecer.nazev, vecer.datum, texty);
    return p;
}

}  // namespace vorlenta
