/*
 * Computes the standings of racers, classes and teams from the rounds' results. For racers, jezdci
 * collects points and positions per round, skrtni marks the dropped rounds, secti adds up the
 * others, and porovnej gives the order; secti reads the marks, so it must come after skrtni.
 * poradiTrid splits the rounds by class and runs poradiSerialu on each part, while poradiTymu
 * takes its points straight from bodyVysledku, so drops and the minimum do not touch teams. An
 * index z means the same round in every vector.
 */
#include "poradiserialu.h"

#include <algorithm>
#include <functional>

namespace vorlenta {

namespace {

// A racer's position where the tie-breaks read it: a disqualified racer has none.
std::optional<int> pozice(const VysledekVSerialu& v) {
    return v.diskvalifikovan ? std::nullopt : v.poradi;
}

// Two equal positions, or two missing ones, are better in neither direction.
bool lepsi(const std::optional<int>& a, const std::optional<int>& b) {
    return a && (!b || *a < *b);
}

// A racer with what the order compares.
struct Jezdec {
    RadekSerialu radek{};
    std::vector<std::optional<int>> pozice{};  // per round
    std::vector<int> umisteni{};  // count-back: per position p - 1, the counted rounds with it
};

// Sorts indices, not the rounds themselves, because zavody has to stay in round order for the
// comparisons and exports.
void skrtni(Jezdec& j, int skrtat) {
    std::vector<std::size_t> poradi(j.radek.zavody.size());
    for (std::size_t i = 0; i < poradi.size(); ++i) {
        poradi[i] = i;
    }
    // With points 10, 0, 6, 0 the indices become 1, 3, 2, 0, so one drop takes the second round:
    // the stable sort puts the earlier of two equal rounds first.
    std::stable_sort(poradi.begin(), poradi.end(), [&](std::size_t a, std::size_t b) {
        return j.radek.zavody[a].body < j.radek.zavody[b].body;
    });
    // A negative count is raised to 0 before the cast, which would otherwise make it huge; a count
    // above the number of rounds drops them all.
    const auto pocet =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(skrtat, 0)), poradi.size());
    for (std::size_t i = 0; i < pocet; ++i) {
        j.radek.zavody[poradi[i]].skrtnuto = true;
    }
}

// Adds onto celkem and umisteni without clearing them, so it may run only once per racer.
void secti(Jezdec& j) {
    for (std::size_t z = 0; z < j.radek.zavody.size(); ++z) {
        const BodyZavodu& b = j.radek.zavody[z];
        if (b.skrtnuto) {
            continue;
        }
        j.radek.celkem += b.body;
        // Rounds without a position add nothing to the count-back. Position 3 on an empty list
        // grows it to 0, 0, 1.
        if (j.pozice[z] && *j.pozice[z] >= 1) {
            const auto p = static_cast<std::size_t>(*j.pozice[z]);
            if (j.umisteni.size() < p) {
                j.umisteni.resize(p, 0);
            }
            ++j.umisteni[p - 1];
        }
    }
}

// <0 when a ranks before b, 0 when equal after every tie-break.
int porovnej(const Jezdec& a, const Jezdec& b) {
    if (a.radek.celkem != b.radek.celkem) {
        return a.radek.celkem > b.radek.celkem ? -1 : 1;
    }
    // The lists end at each racer's worst counted position, so a missing entry reads as zero. Of
    // 2, 0 and 1, 3 the first wins on first places, and the second places are never reached.
    for (std::size_t p = 0; p < std::max(a.umisteni.size(), b.umisteni.size()); ++p) {
        const int ua = p < a.umisteni.size() ? a.umisteni[p] : 0;
        const int ub = p < b.umisteni.size() ? b.umisteni[p] : 0;
        if (ua != ub) {
            return ua > ub ? -1 : 1;
        }
    }
    // Dropped rounds are read here too. Where the positions differ at least one exists, so lepsi
    // gives a clear answer.
    for (std::size_t z = a.pozice.size(); z-- > 0;) {
        if (a.pozice[z] != b.pozice[z]) {
            return lepsi(a.pozice[z], b.pozice[z]) ? -1 : 1;
        }
    }
    return 0;
}

std::vector<Jezdec> jezdci(const std::vector<ZavodSerialu>& zavody,
                           const BodovaniSerialu& bodovani) {
    std::vector<Jezdec> vsichni;
    // The reference holds only until the next call, whose push_back may move the vector. New
    // racers go to the end, which gives the order of first appearance that the stable sort keeps
    // for ties.
    auto najdi = [&](std::int64_t id) -> Jezdec& {
        for (Jezdec& j : vsichni) {
            if (j.radek.jezdec == id) {
                return j;
            }
        }
        // Every round gets a slot at once; one the racer missed stays at 0 points without a
        // result, and can be dropped like any other.
        vsichni.push_back({{id, std::nullopt, 0, 0, std::vector<BodyZavodu>(zavody.size())},
                           std::vector<std::optional<int>>(zavody.size()),
                           {}});
        return vsichni.back();
    };
    for (std::size_t z = 0; z < zavody.size(); ++z) {
        for (const VysledekVSerialu& v : zavody[z].vysledky) {
            Jezdec& j = najdi(v.jezdec);
            // Expects one row per racer in a round, as vysledkyKola gives: a second row would
            // replace the points but still raise vysledku.
            j.radek.zavody[z] = {bodyVysledku(v, zavody[z], bodovani), true, false};
            j.pozice[z] = pozice(v);
            ++j.radek.vysledku;
        }
    }
    return vsichni;
}

}  // namespace

// The order of the checks matters: a racer who did not finish gets zaNedokonceni even with a
// position. Bonuses and zaUcast are added on top in every case, disqualification included.
int bodyVysledku(const VysledekVSerialu& vysledek, const ZavodSerialu& zavod,
                 const BodovaniSerialu& bodovani) {
    int body = 0;
    const std::optional<int> p = pozice(vysledek);
    if (vysledek.diskvalifikovan) {
        body = bodovani.zaDiskvalifikaci;
    } else if (vysledek.nedokoncil) {
        body = bodovani.zaNedokonceni;
    } else if (p && bodovani.druh == DruhBodovani::porazenychPlusJedna) {
        // Second of four placed racers with a fifth disqualified: better than two positions and
        // one missing, so 3 + 1 = 4 points.
        body = 1 + static_cast<int>(std::count_if(
                       zavod.vysledky.begin(), zavod.vysledky.end(),
                       [&](const VysledekVSerialu& jiny) { return lepsi(p, pozice(jiny)); }));
    } else if (p && *p >= 1 && static_cast<std::size_t>(*p) <= bodovani.tabulka.size()) {
        // With the table 10, 8, 6 position 2 reads index 1 and gives 8; position 4 fails the check
        // above and leaves 0.
        body = bodovani.tabulka[static_cast<std::size_t>(*p - 1)];
    }
    body += vysledek.nejrychlejsiKolo ? bodovani.zaNejrychlejsiKolo : 0;
    body += vysledek.nejlepsiKvalifikant ? bodovani.zaNejlepsiKvalifikaci : 0;
    return body + bodovani.zaUcast;
}

std::vector<RadekSerialu> poradiSerialu(const std::vector<ZavodSerialu>& zavody,
                                        const BodovaniSerialu& bodovani) {
    std::vector<Jezdec> vsichni = jezdci(zavody, bodovani);
    for (Jezdec& j : vsichni) {
        skrtni(j, bodovani.skrtat);
        secti(j);
    }
    // Dropped rounds still count towards the minimum, as vysledku was counted before any drop.
    auto hodnocen = [&](const Jezdec& j) { return j.radek.vysledku >= bodovani.minimum; };
    std::stable_sort(vsichni.begin(), vsichni.end(), [&](const Jezdec& a, const Jezdec& b) {
        if (hodnocen(a) != hodnocen(b)) {
            return hodnocen(a);
        }
        return porovnej(a, b) < 0;
    });
    std::vector<RadekSerialu> radky;
    for (std::size_t i = 0; i < vsichni.size(); ++i) {
        RadekSerialu radek = vsichni[i].radek;
        if (hodnocen(vsichni[i])) {
            // Comparing with the row above is enough in a sorted list. Ranked racers come first,
            // so radky.back() has a position to share; after 1, 2, 2 the next takes i + 1 = 4.
            const bool sdili = i > 0 && porovnej(vsichni[i - 1], vsichni[i]) == 0;
            radek.poradi = sdili ? radky.back().poradi : std::optional(static_cast<int>(i) + 1);
        }
        radky.push_back(std::move(radek));
    }
    return radky;
}

std::map<std::string, std::vector<RadekSerialu>> poradiTrid(
    const std::vector<ZavodSerialu>& zavody, const BodovaniSerialu& bodovani,
    const std::map<std::int64_t, std::string>& tridy) {
    // Each class starts with an empty result for every round, so the index z is valid below and a
    // class whose racers never drove still appears, with no rows.
    std::map<std::string, std::vector<ZavodSerialu>> zavodyTrid;
    for (const auto& [jezdec, trida] : tridy) {
        zavodyTrid.try_emplace(trida, zavody.size());
    }
    for (std::size_t z = 0; z < zavody.size(); ++z) {
        for (const VysledekVSerialu& v : zavody[z].vysledky) {
            const auto trida = tridy.find(v.jezdec);
            if (trida == tridy.end()) {
                continue;
            }
            // The lap flags are copied unchanged: a class awards those bonuses only to racers
            // flagged in the whole round.
            VysledekVSerialu vTride = v;
            if (v.poradi) {
                // Class racers placed 2, 5, 5 in the round become 1, 2, 2.
                vTride.poradi = 1 + static_cast<int>(std::count_if(
                                        zavody[z].vysledky.begin(), zavody[z].vysledky.end(),
                                        [&](const VysledekVSerialu& jiny) {
                                            const auto t = tridy.find(jiny.jezdec);
                                            return t != tridy.end() && t->second == trida->second &&
                                                   jiny.poradi && *jiny.poradi < *v.poradi;
                                        }));
            }
            zavodyTrid[trida->second][z].vysledky.push_back(vTride);
        }
    }
    std::map<std::string, std::vector<RadekSerialu>> poradi;
    for (const auto& [trida, zavodyTridy] : zavodyTrid) {
        poradi[trida] = poradiSerialu(zavodyTridy, bodovani);
    }
    return poradi;
}

std::vector<RadekTymu> poradiTymu(const std::vector<ZavodSerialu>& zavody,
                                  const BodovaniSerialu& bodovani,
                                  const std::map<std::int64_t, std::string>& tymy, int nejlepsich) {
    // Keyed by name, so the rows come out sorted by it, and the stable sort below leaves teams
    // still equal in that order. A team without results keeps a row of zeros.
    std::map<std::string, RadekTymu> podleJmena;
    for (const auto& [jezdec, tym] : tymy) {
        podleJmena.try_emplace(tym, RadekTymu{tym, 0, 0, std::vector<int>(zavody.size(), 0)});
    }
    for (std::size_t z = 0; z < zavody.size(); ++z) {
        std::map<std::string, std::vector<int>> body;
        for (const VysledekVSerialu& v : zavody[z].vysledky) {
            if (const auto tym = tymy.find(v.jezdec); tym != tymy.end()) {
                // Scored against the whole round, not just the team's racers.
                body[tym->second].push_back(bodyVysledku(v, zavody[z], bodovani));
            }
        }
        for (auto& [tym, seznam] : body) {
            // Descending order makes the cut keep the best: 10, 4, 8 with two counted gives 18. A
            // team with fewer racers adds what it has.
            std::sort(seznam.begin(), seznam.end(), std::greater<>());
            seznam.resize(
                std::min(seznam.size(), static_cast<std::size_t>(std::max(nejlepsich, 0))));
            for (const int b : seznam) {
                podleJmena[tym].zavody[z] += b;
            }
        }
    }
    std::vector<RadekTymu> radky;
    for (auto& [tym, radek] : podleJmena) {
        for (const int b : radek.zavody) {
            radek.celkem += b;
        }
        radky.push_back(radek);
    }
    auto porovnejTymy = [](const RadekTymu& a, const RadekTymu& b) {
        if (a.celkem != b.celkem) {
            return a.celkem > b.celkem ? -1 : 1;
        }
        for (std::size_t z = a.zavody.size(); z-- > 0;) {
            if (a.zavody[z] != b.zavody[z]) {
                return a.zavody[z] > b.zavody[z] ? -1 : 1;
            }
        }
        return 0;
    };
    std::stable_sort(radky.begin(), radky.end(), [&](const RadekTymu& a, const RadekTymu& b) {
        return porovnejTymy(a, b) < 0;
    });
    for (std::size_t i = 0; i < radky.size(); ++i) {
        const bool sdili = i > 0 && porovnejTymy(radky[i - 1], radky[i]) == 0;
        radky[i].poradi = sdili ? radky[i - 1].poradi : static_cast<int>(i) + 1;
    }
    return radky;
}

}  // namespace vorlenta
