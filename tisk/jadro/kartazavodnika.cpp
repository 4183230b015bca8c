/*
 * Builds a racer's card as report blocks in reading order: the season's table, the all-time
 * summary, the laps by track and the track records. The data comes in already gathered, so the
 * work here is choosing which blocks appear and turning numbers into text. Tables are filled row
 * by row, each row giving its texts in the order of the columns declared above it.
 */
#include "kartazavodnika.h"

#include "textyprotokolu.h"

namespace vorlenta {

namespace {

// Joins the names that differ from the current one: with jmeno "Eva" and jmena "Eva", "Evka",
// "Evina" it gives "Evka, Evina". The result is empty when there is no other name, which the
// caller uses to leave the sentence out.
std::string jinaJmena(const StrankaZavodnika& s) {
    std::string text;
    for (const std::string& jmeno : s.jmena) {
        if (jmeno != s.jmeno) {
            text += (text.empty() ? "" : ", ") + jmeno;
        }
    }
    return text;
}

TabulkaProtokolu tabulkaSezon(const std::vector<SezonaZavodnika>& sezony) {
    TabulkaProtokolu t{{{"Seriál", Zarovnani::vlevo, 3},
                        {"Pořadí", Zarovnani::vpravo, 1},
                        {"Body", Zarovnani::vpravo, 1},
                        {"Kol s výsledkem", Zarovnani::vpravo, 1.4}},
                       {}};
    for (const SezonaZavodnika& s : sezony) {
        t.radky.push_back({s.serial, textPoradi(s.poradi), std::to_string(s.body),
                           std::to_string(s.vysledku) + " z " + std::to_string(s.kol)});
    }
    return t;
}

}  // namespace

Protokol kartaZavodnika(const StrankaZavodnika& stranka,
                        const std::vector<RekordZavodnika>& rekordy,
                        const std::vector<SezonaZavodnika>& sezony) {
    Protokol s;
    s.titul = stranka.jmeno;
    s.podtitul = "Karta závodníka";
    // The heading goes in only together with its table, so a card without seasons starts at
    // "Celkem".
    if (!sezony.empty()) {
        s.bloky.emplace_back(Nadpis{"Sezóna"});
        s.bloky.emplace_back(tabulkaSezon(sezony));
    }
    s.bloky.emplace_back(Nadpis{"Celkem"});
    std::string souhrn = "Závodů: " + std::to_string(stranka.zavodu) +
                         ", vítězství: " + std::to_string(stranka.vitezstvi) + ".";
    const std::string jina = jinaJmena(stranka);
    if (!jina.empty()) {
        souhrn += " Závodil také jako: " + jina + ".";
    }
    s.bloky.emplace_back(Odstavec{souhrn});
    TabulkaProtokolu drahy{{{"Dráha", Zarovnani::vpravo, 1},
                            {"Měřítko", Zarovnani::vpravo, 1},
                            {"Závodů", Zarovnani::vpravo, 1},
                            {"Nejlepší kolo", Zarovnani::vpravo, 1.4},
                            {"Průměrné kolo", Zarovnani::vpravo, 1.4}},
                           {}};
    for (const DrahaZavodnika& d : stranka.drahy) {
        drahy.radky.push_back({std::to_string(d.delkaDrahy) + " m",
                               "1:" + std::to_string(d.meritko), std::to_string(d.zavodu),
                               casKola(d.nejlepsiKolo), casKola(d.prumerneKolo)});
    }
    s.bloky.emplace_back(Nadpis{"Nejlepší kola podle drah"});
    // The table is moved into the block, so rows must be added before this line.
    s.bloky.emplace_back(std::move(drahy));
    s.bloky.emplace_back(Nadpis{"Rekordy dráhy"});
    // A sentence takes the table's place when there are no records, so the heading never stands
    // over an empty table.
    if (rekordy.empty()) {
        s.bloky.emplace_back(Odstavec{"Žádný rekord dráhy."});
    } else {
        TabulkaProtokolu t{{{"Dráha", Zarovnani::vpravo, 1},
                            {"Rekord", Zarovnani::vpravo, 1.4},
                            {"Zajeto", Zarovnani::vlevo, 2}},
                           {}};
        for (const RekordZavodnika& r : rekordy) {
            t.radky.push_back(
                {std::to_string(r.delkaDrahy) + " m", casKola(r.cas), datumCesky(r.zacatek)});
        }
        s.bloky.emplace_back(std::move(t));
    }
    return s;
}

}  // namespace vorlenta
