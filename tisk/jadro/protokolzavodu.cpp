/*
 * Turns one race of the history into a report: a table of results, the track's record, a table of
 * laps and two charts. Results and laps are separate lists joined by the lane number, which gives
 * each racer a column in the lap table and a line in each chart. Racers keep the order of the
 * results throughout; nothing is sorted here. Missing values become a dash or an empty cell in the
 * tables, and a lap without a time gets no point in the chart of times.
 */
#include "protokolzavodu.h"

#include <algorithm>
#include <map>

#include "textyprotokolu.h"

namespace vorlenta {

namespace {

// Disqualification hides the note about finishing, while corrected laps are noted next to either:
// "diskvalifikován, kola opravena". The result is empty when nothing applies.
std::string poznamka(const VysledekZavodnika& v) {
    std::string text;
    const auto pridej = [&text](const char* slovo) {
        text += (text.empty() ? "" : ", ") + std::string(slovo);
    };
    if (v.diskvalifikovan) {
        pridej("diskvalifikován");
    } else if (v.vCili) {
        pridej("v cíli");
    }
    if (v.opraven) {
        pridej("kola opravena");
    }
    return text;
}

TabulkaProtokolu tabulkaVysledku(const DetailZavodu& zavod) {
    TabulkaProtokolu t{{{"Poř.", Zarovnani::vpravo, 0.6},
                        {"Dráha", Zarovnani::vpravo, 0.9},
                        {"Jméno", Zarovnani::vlevo, 3},
                        {"Kola", Zarovnani::vpravo, 0.7},
                        {"Nejlepší kolo", Zarovnani::vpravo, 1.3},
                        {"Celkový čas", Zarovnani::vpravo, 1.3},
                        {"Ztráta", Zarovnani::vpravo, 1.3},
                        {"km/h", Zarovnani::vpravo, 0.7},
                        {"Poznámka", Zarovnani::vlevo, 1.4}},
                       {}};
    for (const VysledekZavodnika& v : zavod.vysledky) {
        t.radky.push_back({textPoradi(v.poradi), std::to_string(v.kanal), v.jmeno,
                           std::to_string(v.kola), casKola(v.nejlepsiKolo), casZavodu(v.celkovyCas),
                           v.ztrata, v.maxRychlost ? std::to_string(*v.maxRychlost) : "\u2013",
                           poznamka(v)});
    }
    return t;
}

// A row per lap number, a column per racer in the results' order: each lap's time and the
// position after it.
TabulkaProtokolu tabulkaKol(const DetailZavodu& zavod) {
    TabulkaProtokolu t{{{"Kolo", Zarovnani::vpravo, 0.6}}, {}, true};
    std::map<int, std::size_t> sloupecKanalu;
    for (const VysledekZavodnika& v : zavod.vysledky) {
        // The size is read before the column is added, so it is the new column's index: 0 is the
        // lap number, the first racer gets 1, the second 2.
        sloupecKanalu[v.kanal] = t.sloupce.size();
        t.sloupce.push_back({v.jmeno, Zarovnani::vpravo, 1});
    }
    int nejvice = 0;
    // The highest lap number sets the number of rows, not the count of laps: laps 1, 2 and 5 give
    // five rows, with 3 and 4 left blank. Starting at 0 keeps the size from going negative.
    for (const KoloHistorie& k : zavod.kola) {
        nejvice = std::max(nejvice, k.kolo);
    }
    // The whole grid is made only once all columns are known, so each row is as wide as the header
    // and the laps below can be written straight into place in whatever order they come.
    t.radky.assign(static_cast<std::size_t>(nejvice),
                   std::vector<std::string>(t.sloupce.size(), ""));
    for (int i = 0; i < nejvice; ++i) {
        t.radky[static_cast<std::size_t>(i)][0] = std::to_string(i + 1);
    }
    for (const KoloHistorie& k : zavod.kola) {
        const auto sloupec = sloupecKanalu.find(k.kanal);
        // A lap of a lane without a result has no column, and a number below 1 has no row; writing
        // either would fall outside the grid.
        if (sloupec == sloupecKanalu.end() || k.kolo < 1) {
            continue;
        }
        // Lap 3 of the second racer goes to row 2, column 2, as its time followed by the position,
        // e.g. "(1.)".
        t.radky[static_cast<std::size_t>(k.kolo - 1)][sloupec->second] =
            casKola(k.cas) + " (" + std::to_string(k.poradi) + ".)";
    }
    return t;
}

// Draws either the lap times or the positions, by the flag, with one line per racer in the lane's
// colour.
Graf graf(const DetailZavodu& zavod, bool casy) {
    Graf g{casy ? "Časy kol" : "Pořadí",
           "Kolo",
           casy ? "Čas kola (s)" : "Pořadí",
           casy ? OsaY::sekundy : OsaY::poradi,
           {}};
    for (const VysledekZavodnika& v : zavod.vysledky) {
        RadaGrafu rada{v.jmeno, v.kanal, {}};
        for (const KoloHistorie& k : zavod.kola) {
            if (k.kanal != v.kanal) {
                continue;
            }
            // Positions are drawn for every lap, times only where the lap has one. The lap number
            // is the x value, so a skipped lap does not shift the later ones. Dividing by 1000.0
            // keeps the fraction: 12345 ms becomes 12.345 s.
            if (!casy) {
                rada.body.emplace_back(k.kolo, k.poradi);
            } else if (k.cas) {
                rada.body.emplace_back(k.kolo, *k.cas / 1000.0);
            }
        }
        g.rady.push_back(std::move(rada));
    }
    return g;
}

}  // namespace

std::string nazevZavodu(const ZavodHistorie& zavod) {
    std::string nazev = zavod.typ.empty() ? "Závod" : zavod.typ;
    // The first race of a run gets no number; with an empty kind, the second is "Závod (2.
    // závod)".
    if (zavod.cisloZavodu > 1) {
        nazev += " (" + std::to_string(zavod.cisloZavodu) + ". závod)";
    }
    return nazev;
}

Protokol protokolZavodu(const DetailZavodu& zavod, const std::optional<RekordDrahy>& rekord) {
    const ZavodHistorie& z = zavod.zavod;
    Protokol s;
    s.titul = nazevZavodu(z);
    s.podtitul = datumCesky(z.zacatek);
    // The number of laps is named only when the race has one set, so 0 adds nothing to the
    // subtitle.
    if (z.pocetKol > 0) {
        s.podtitul += " \u00b7 " + pocetKol(z.pocetKol);
    }
    s.podtitul += " \u00b7 dráha " + std::to_string(z.delkaDrahy) +
                  " m \u00b7 měřítko 1:" + std::to_string(z.meritko) + " \u00b7 čas závodu " +
                  casZavodu(z.casZavodu);
    s.bloky.emplace_back(Nadpis{"Výsledky"});
    s.bloky.emplace_back(tabulkaVysledku(zavod));
    if (rekord) {
        s.bloky.emplace_back(Odstavec{"Rekord dráhy " + std::to_string(z.delkaDrahy) +
                                      " m: " + casKola(rekord->cas) + " (" + rekord->jmeno + ", " +
                                      denCesky(rekord->zacatek) + ")"});
    }
    // A race kept without laps ends after the results and the record, as the lap table and both
    // charts would be empty.
    if (!zavod.kola.empty()) {
        s.bloky.emplace_back(Nadpis{"Kola"});
        s.bloky.emplace_back(tabulkaKol(zavod));
        s.bloky.emplace_back(graf(zavod, true));
        s.bloky.emplace_back(graf(zavod, false));
    }
    return s;
}

}  // namespace vorlenta
