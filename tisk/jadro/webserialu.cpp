/*
 * Builds a championship's web page and the summaries of it that other pages need. htmlSerialu puts
 * together the overall standings, a table per class, the teams and the rounds, and wraps them with
 * strankaWebu. The standings are taken out of the report made by protokolSerialu, so a change of
 * that table shows here too. odkazSerialu gives both the index's link and the page's subtitle,
 * while sezonyZavodnika reads the same standings from one racer's side. Nothing is stored: each
 * text is made afresh from the state passed in.
 */
#include "webserialu.h"

#include <algorithm>
#include <map>

#include "protokolserialu.h"

namespace vorlenta {

namespace {

std::map<std::int64_t, std::string> jmenaSerialu(const StavSerialu& stav) {
    std::map<std::int64_t, std::string> jmena;
    for (const auto& [id, jezdec] : stav.jezdci) {
        jmena[id] = jezdec.jmeno;
    }
    return jmena;
}

// The standings' table of the season's report: its charts are the PDF's alone.
std::string tabulkaPoradi(const std::string& nazev, const std::vector<std::string>& kola,
                          const std::vector<RadekSerialu>& poradi,
                          const std::map<std::int64_t, std::string>& jmena) {
    // Only the first table block is taken, without the report's titles or other blocks; a report
    // with no table gives an empty text.
    const Protokol p = protokolSerialu(nazev, kola, poradi, jmena);
    const auto t = std::find_if(p.bloky.begin(), p.bloky.end(), [](const BlokProtokolu& b) {
        return std::holds_alternative<TabulkaProtokolu>(b);
    });
    return t == p.bloky.end() ? std::string() : htmlTabulky(std::get<TabulkaProtokolu>(*t));
}

std::string htmlTymu(const std::vector<RadekTymu>& tymy, std::size_t kol) {
    TabulkaProtokolu t{{{"Poř.", Zarovnani::vpravo, 0.6},
                        {"Tým", Zarovnani::vlevo, 3},
                        {"Celkem", Zarovnani::vpravo, 0.9}},
                       {}};
    // One column per round, headed "1.", "2." and so on. They must follow the three fixed columns,
    // since each row below adds its points in that order.
    for (std::size_t k = 0; k < kol; ++k) {
        t.sloupce.push_back({std::to_string(k + 1) + ".", Zarovnani::vpravo, 0.7});
    }
    for (const RadekTymu& r : tymy) {
        std::vector<std::string> radek = {std::to_string(r.poradi) + ".", r.tym,
                                          std::to_string(r.celkem)};
        for (const int body : r.zavody) {
            radek.push_back(std::to_string(body));
        }
        t.radky.push_back(std::move(radek));
    }
    return htmlTabulky(t);
}

std::string htmlKol(const StavSerialu& stav) {
    TabulkaProtokolu t{{{"Kolo", Zarovnani::vpravo, 0.6}, {"Název", Zarovnani::vlevo, 5}}, {}};
    for (std::size_t k = 0; k < stav.kola.size(); ++k) {
        t.radky.push_back({std::to_string(k + 1) + ".", stav.kola[k]});
    }
    return htmlTabulky(t);
}

}  // namespace

// Named by the id, so championships of the same name but different ids get separate pages.
std::string souborSerialu(const DefiniceSerialu& definice) {
    return "serial-" + std::to_string(definice.id) + ".html";
}

OdkazWebu odkazSerialu(const SerialSeStavem& serial) {
    const DefiniceSerialu& d = serial.definice;
    // Gives "Sezóna 2026, kol: 6", or just "kol: 6" when no season is set.
    std::string podrobnosti = d.sezona.empty() ? std::string() : "Sezóna " + d.sezona + ", ";
    podrobnosti += "kol: " + std::to_string(d.kola.size());
    return {souborSerialu(d), d.nazev, podrobnosti};
}

std::string htmlSerialu(const SerialSeStavem& serial, const std::string& klub) {
    const StavSerialu& stav = serial.stav;
    const std::map<std::int64_t, std::string> jmena = jmenaSerialu(stav);
    std::string obsah = "<h2>Pořadí</h2>\n";
    obsah += stav.poradi.empty()
                 ? "<p>Seriál zatím nemá žádný výsledek.</p>\n"
                 : tabulkaPoradi(serial.definice.nazev, stav.kola, stav.poradi, jmena);
    for (const auto& [trida, poradi] : stav.tridy) {
        // The class's name goes into the body, which strankaWebu inserts as it is, so it has to be
        // escaped here.
        obsah += "<h2>Třída " + html(trida) + "</h2>\n" +
                 tabulkaPoradi(serial.definice.nazev, stav.kola, poradi, jmena);
    }
    if (!stav.tymy.empty()) {
        obsah += "<h2>Týmy</h2>\n" + htmlTymu(stav.tymy, stav.kola.size());
    }
    obsah += "<p>Body v závorce jsou škrtnuté, pomlčka je kolo bez výsledku.</p>\n";
    if (!stav.kola.empty()) {
        obsah += "<h2>Kola</h2>\n" + htmlKol(stav);
    }
    const OdkazWebu odkaz = odkazSerialu(serial);
    return strankaWebu(klub, serial.definice.nazev, odkaz.podrobnosti, obsah, true);
}

std::vector<SezonaZavodnika> sezonyZavodnika(const std::vector<SerialSeStavem>& serialy,
                                             std::int64_t zavodnik) {
    std::vector<SezonaZavodnika> sezony;
    for (const SerialSeStavem& s : serialy) {
        const auto radek =
            std::find_if(s.stav.poradi.begin(), s.stav.poradi.end(),
                         [&](const RadekSerialu& r) { return r.jezdec == zavodnik; });
        if (radek == s.stav.poradi.end()) {
            continue;
        }
        // A row in the standings is not enough: its rounds without a result are not counted, and a
        // racer left with 0 gets no entry for this championship.
        const int vysledku =
            static_cast<int>(std::count_if(radek->zavody.begin(), radek->zavody.end(),
                                           [](const BodyZavodu& b) { return b.vysledek; }));
        if (vysledku == 0) {
            continue;
        }
        std::string nazev = s.definice.nazev;
        if (!s.definice.sezona.empty()) {
            nazev += " (" + s.definice.sezona + ")";
        }
        // Results in 4 of 6 rounds, for example, give 4 and 6 as the last two values.
        sezony.push_back(
            {nazev, radek->poradi, radek->celkem, vysledku, static_cast<int>(s.stav.kola.size())});
    }
    return sezony;
}

}  // namespace vorlenta
