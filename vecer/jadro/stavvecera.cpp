/*
 * Works out the state of the evening from its definition and the heats run, and keeps nothing
 * between calls. stavVecera goes through the rounds in order. For each, stavRundy picks the
 * entrants, seeds them, lays out the plan and, when the plan is run, ranks the round. A later
 * round is seeded from the states already built, so the order of the rounds matters. The next heat
 * and the evening's result are read off the finished list of rounds.
 */
#include "stavvecera.h"

#include <algorithm>
#include <map>

namespace vorlenta {

namespace {

// Here r counts from 0 while odRundy counts from 1, hence r + 1: an entrant with odRundy 2 is out
// for r = 0 (2 > 1) and in for r = 1 (2 <= 2). A withdrawn racer is left out for whatever round is
// asked, even one already run; what they drove comes in through the heats run.
std::vector<std::int64_t> ucastniciRundy(const Vecer& vecer, std::size_t r) {
    std::vector<std::int64_t> ids;
    for (const Ucastnik& u : vecer.ucastnici) {
        if (!u.odstoupil && static_cast<std::size_t>(u.odRundy) <= r + 1) {
            ids.push_back(u.id);
        }
    }
    return ids;
}

// The ranking's entrants first, then the others of the round in the entrants' order.
std::vector<std::int64_t> podlePoradi(const PoradiRundy& poradi,
                                      const std::vector<std::int64_t>& ucastnici) {
    // With the ranking 7, 3, 9 and the entrants 3, 5, 7 the result is 7, 3, 5: 9 is no entrant of
    // this round, and 5 has no position in the ranking, so it goes last.
    std::vector<std::int64_t> nasazeni;
    for (const RadekPoradi& radek : poradi) {
        if (std::find(ucastnici.begin(), ucastnici.end(), radek.ucastnik) != ucastnici.end()) {
            nasazeni.push_back(radek.ucastnik);
        }
    }
    for (const std::int64_t id : ucastnici) {
        if (std::find(nasazeni.begin(), nasazeni.end(), id) == nasazeni.end()) {
            nasazeni.push_back(id);
        }
    }
    return nasazeni;
}

// The schedule by seeds only, while the seeding does not exist.
PlanRundy neobsazenyPlan(const Runda& runda, int kanalu, std::size_t ucastniku) {
    PlanRundy plan;
    if (ucastniku == 0) {
        return plan;
    }
    const VolbyRozpisu volby{runda.postup, runda.nejvyseFinale, false};
    const int n = static_cast<int>(ucastniku);
    // The reason is asked for before the schedule is made; when there is one, the plan carries it
    // and has no heats.
    plan.chyba = chybaRozpisu(runda.format, n, kanalu, volby);
    if (!plan.chyba.empty()) {
        return plan;
    }
    for (const RozjizdkaRozpisu& heat : rozpis(runda.format, n, kanalu, volby)) {
        RozjizdkaRundy r{heat.finale, false, {}};
        for (const MistoRozpisu& m : heat.mista) {
            // The place names no racer yet, just the seed that will take it.
            r.mista.push_back({m.kanal, std::nullopt, m.nasazeni, m.postupujici});
        }
        plan.rozjizdky.push_back(std::move(r));
    }
    return plan;
}

// The swaps of channels of the round's heats not yet run.
void prohodKanaly(const Vecer& vecer, std::size_t r, PlanRundy& plan) {
    for (const VymenaKanalu& v : vecer.vymeny) {
        // The heat's index is checked against the plan as it is now, which may have fewer heats
        // than when the swap was entered. The bounds test must stand before the access to the
        // heat.
        if (v.runda != r || v.rozjizdka >= plan.rozjizdky.size() ||
            plan.rozjizdky[v.rozjizdka].odjeta) {
            continue;
        }
        auto& mista = plan.rozjizdky[v.rozjizdka].mista;
        // A place without a racer holds an empty optional, which equals no id, so it is not found.
        const auto najdi = [&mista](std::int64_t id) {
            return std::find_if(mista.begin(), mista.end(),
                                [id](const MistoRozjizdky& m) { return m.ucastnik == id; });
        };
        const auto a = najdi(v.a);
        const auto b = najdi(v.b);
        // Both racers must still be in the heat; if one has gone, the swap has no effect and the
        // other keeps their channel.
        if (a != mista.end() && b != mista.end()) {
            // Channel 1 with racer 5 and channel 2 with racer 8 first become 5 on channel 2 and 8
            // on channel 1; exchanging the two entries then puts 8 in front, so the channels read
            // 1, 2 again. Later swaps work on the outcome of earlier ones.
            std::swap(a->kanal, b->kanal);
            std::iter_swap(a, b);  // the places stay listed by channel
        }
    }
}

// Expects predchozi to hold the states of the rounds before r. A seeding round that is r itself or
// a later one is therefore beyond its end, and the round stays unseeded.
StavRundy stavRundy(const Vecer& vecer, std::size_t r, const std::vector<StavRundy>& predchozi,
                    const std::vector<VysledekRozjizdky>& odjete) {
    const Runda& runda = vecer.rundy[r];
    const std::vector<std::int64_t> ucastnici = ucastniciRundy(vecer, r);
    StavRundy stav;
    const std::optional<std::size_t> zdroj = rundaNasazeni(vecer, r);
    if (!zdroj) {
        stav.nasazena = true;
        stav.nasazeni = ucastnici;
    } else if (*zdroj < predchozi.size() && predchozi[*zdroj].poradi) {
        stav.nasazena = true;
        stav.nasazeni = podlePoradi(*predchozi[*zdroj].poradi, ucastnici);
    } else {
        // Not a seeding yet: the list gives the number of racers for the plan by seeds, and an
        // order for planRundy if heats of this round have been run.
        stav.nasazeni = ucastnici;
    }
    // A round can have heats run and yet no seeding, for instance when a heat of the round that
    // seeds it was voided afterwards. Such a round goes on to planRundy so that its heats run are
    // kept in the plan.
    if (!stav.nasazena && odjete.empty()) {
        stav.plan = neobsazenyPlan(runda, vecer.kanalu, ucastnici.size());
        return stav;
    }
    const VolbyRozpisu volby{runda.postup, runda.nejvyseFinale, false};
    stav.plan = planRundy(runda.format, vecer.kanalu, volby, stav.nasazeni, odjete);
    prohodKanaly(vecer, r, stav.plan);
    const bool vseOdjeto = std::all_of(stav.plan.rozjizdky.begin(), stav.plan.rozjizdky.end(),
                                       [](const RozjizdkaRundy& h) { return h.odjeta; });
    // all_of is true for a plan with no heats, so the reason is tested as well; otherwise a plan
    // that could not be made would be ranked.
    if (stav.plan.chyba.empty() && vseOdjeto) {
        stav.poradi = poradiRundy(runda.poradi, runda.body, odjete, stav.nasazeni);
    }
    return stav;
}

// Better first: a position beats none, the lower the better.
bool lepsi(const std::optional<int>& a, const std::optional<int>& b) {
    return a && (!b || *a < *b);
}

// Collects points and positions per racer first, then sorts row numbers instead of the rows,
// because the comparison needs the positions kept beside them. The entries of radky, pozice and
// hodnocen with the same number belong to the same racer.
std::vector<RadekVecera> soucetBodu(const Vecer& vecer, const std::vector<StavRundy>& rundy) {
    std::vector<RadekVecera> radky;
    std::vector<std::vector<std::optional<int>>> pozice;  // per racer and round
    std::map<std::int64_t, std::size_t> index;
    const std::size_t pocet = rundy.size();
    for (const Ucastnik& u : vecer.ucastnici) {
        index[u.id] = radky.size();
        radky.push_back({u.id, 0, 0, std::vector<std::optional<int>>(pocet)});
        pozice.emplace_back(pocet);
    }
    std::vector<bool> hodnocen(radky.size(), false);
    for (std::size_t r = 0; r < pocet; ++r) {
        // A round without a ranking is read as an empty one, so its points stay none and do not
        // count as 0.
        for (const RadekPoradi& radek : rundy[r].poradi.value_or(PoradiRundy{})) {
            const auto it = index.find(radek.ucastnik);
            if (it == index.end()) {
                continue;
            }
            const int body = bodyRundy(vecer.rundy[r], radek);
            radky[it->second].bodyRund[r] = body;
            radky[it->second].body += body;
            pozice[it->second][r] = radek.poradi;
            // Kept apart from the sum, since a racer who was ranked with 0 points still belongs in
            // the result, while one ranked in no round does not.
            hodnocen[it->second] = true;
        }
    }
    // <0 when racer a ranks before racer b.
    auto porovnej = [&](std::size_t a, std::size_t b) {
        if (radky[a].body != radky[b].body) {
            return radky[a].body > radky[b].body ? -1 : 1;
        }
        // Goes from the latest round back. Two racers with 10 points and positions 1, 3 and 3, 1
        // are decided by the second round, so the latter ranks first. The test for a difference
        // comes before lepsi, which says false for equal positions too.
        for (std::size_t r = pocet; r-- > 0;) {
            if (pozice[a][r] != pozice[b][r]) {
                return lepsi(pozice[a][r], pozice[b][r]) ? -1 : 1;
            }
        }
        return 0;
    };
    std::vector<std::size_t> poradi;
    for (std::size_t i = 0; i < radky.size(); ++i) {
        if (hodnocen[i]) {
            poradi.push_back(i);
        }
    }
    // Racers equal in everything stay in the entrants' order, as the sort is stable.
    std::stable_sort(poradi.begin(), poradi.end(),
                     [&](std::size_t a, std::size_t b) { return porovnej(a, b) < 0; });
    std::vector<RadekVecera> vysledek;
    for (std::size_t i = 0; i < poradi.size(); ++i) {
        RadekVecera radek = radky[poradi[i]];
        const bool sdili = i > 0 && porovnej(poradi[i - 1], poradi[i]) == 0;
        // If the second and third racers are equal, the positions run 1, 2, 2, 4: the number comes
        // from the place in the list, so a shared position leaves a gap after it.
        radek.poradi = sdili ? vysledek.back().poradi : static_cast<int>(i) + 1;
        vysledek.push_back(std::move(radek));
    }
    return vysledek;
}

// Keeps the order and positions of the last round's ranking and looks each of its racers up in the
// other rounds to fill in their points. The result is empty until the last round is ranked.
std::vector<RadekVecera> posledniRunda(const Vecer& vecer, const std::vector<StavRundy>& rundy) {
    std::vector<RadekVecera> vysledek;
    if (rundy.empty() || !rundy.back().poradi) {
        return vysledek;
    }
    for (const RadekPoradi& radek : *rundy.back().poradi) {
        RadekVecera r{radek.ucastnik, radek.poradi, bodyRundy(vecer.rundy.back(), radek),
                      std::vector<std::optional<int>>(rundy.size())};
        for (std::size_t i = 0; i < rundy.size(); ++i) {
            for (const RadekPoradi& jiny : rundy[i].poradi.value_or(PoradiRundy{})) {
                if (jiny.ucastnik == radek.ucastnik) {
                    r.bodyRund[i] = bodyRundy(vecer.rundy[i], jiny);
                }
            }
        }
        vysledek.push_back(std::move(r));
    }
    return vysledek;
}

}  // namespace

int bodyRundy(const Runda& runda, const RadekPoradi& radek) {
    if (runda.poradi == PravidloPoradi::body) {
        return radek.body;
    }
    return bodyZaPoradi(runda.body, radek.poradi);
}

StavVecera stavVecera(const Vecer& vecer,
                      const std::vector<std::vector<VysledekRozjizdky>>& odjete) {
    StavVecera stav;
    // Stands in for a round that odjete has no entry for. It is static so that both branches below
    // are lasting objects and a reference can be passed without a copy.
    static const std::vector<VysledekRozjizdky> ZADNE;
    for (std::size_t r = 0; r < vecer.rundy.size(); ++r) {
        // stavRundy finishes reading stav.rundy before push_back changes it, so the list can be
        // both its input and the target.
        stav.rundy.push_back(
            stavRundy(vecer, r, stav.rundy, r < odjete.size() ? odjete[r] : ZADNE));
    }
    stav.hotovo = std::all_of(stav.rundy.begin(), stav.rundy.end(),
                              [](const StavRundy& r) { return r.poradi.has_value(); });
    // The first round not ranked settles the search. If it is unseeded or its plan has no heat to
    // run, pristi stays none, and no heat of a later round is offered in its place.
    for (std::size_t r = 0; r < stav.rundy.size() && !stav.pristi; ++r) {
        const StavRundy& runda = stav.rundy[r];
        if (runda.poradi) {
            continue;
        }
        for (std::size_t h = 0; h < runda.plan.rozjizdky.size(); ++h) {
            if (!runda.plan.rozjizdky[h].odjeta) {
                if (runda.nasazena) {
                    stav.pristi = PristiRozjizdka{r, h};
                }
                break;
            }
        }
        break;
    }
    stav.vysledek = vecer.vysledek == VysledekVecera::soucetBodu ? soucetBodu(vecer, stav.rundy)
                                                                 : posledniRunda(vecer, stav.rundy);
    return stav;
}

}  // namespace vorlenta
