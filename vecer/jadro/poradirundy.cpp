/*
 * Ranks the racers of one round from the results of its heats. The results are first folded into
 * one summary per racer, heat by heat in running order; the summaries are then sorted by the
 * round's rule and turned into rows with positions. One comparison serves both the sort and the
 * test for a shared position, so the listing order of equal racers never changes their position.
 * The points table and the rules' text codes are looked up here too.
 */
#include "poradirundy.h"

#include <algorithm>
#include <limits>
#include <map>

#include "kody.h"

namespace vorlenta {

namespace {

// Being the largest int, it sorts behind every real final or position; ZADNE - 1 is still free for
// a racer who drove a final but has no position in it.
constexpr int ZADNE = std::numeric_limits<int>::max();

constexpr TabulkaKodu<PravidloPoradi, 4> KODY_PRAVIDEL{
    {{{PravidloPoradi::body, "body"},
      {PravidloPoradi::kola, "kola"},
      {PravidloPoradi::nejlepsiKolo, "nejlepsi_kolo"},
      {PravidloPoradi::finale, "finale"}}}};

// A racer over the round's heats, with what the rules compare.
struct Souhrn {
    RadekPoradi radek{};
    // Turns false at the first heat without a summed time and stays false, which tells an unknown
    // sum from one that has not been started yet.
    bool znamySoucet = true;
    std::vector<std::int32_t> casy{};  // the best and second-best lap of each heat
    std::vector<int> umisteni{};       // per position p - 1: how many heats with it (body)
    int klicFinale = ZADNE;            // finale: the final, 0 = the last run
    int poradiVeFinale = ZADNE;        // finale: the position in it
    std::size_t vypis = 0;             // the order of equal racers
};

// Lower is better; none is worse than any value.
template <typename T>
int porovnej(const std::optional<T>& a, const std::optional<T>& b) {
    // Two missing values are equal too, so the rule moves on to its next criterion.
    if (a == b) {
        return 0;
    }
    if (!a || !b) {
        return a ? -1 : 1;
    }
    return *a < *b ? -1 : 1;
}

int porovnejCisla(long long a, long long b) {
    return a == b ? 0 : (a < b ? -1 : 1);
}

// <0 when a ranks before b, 0 when the rule finds them equal.
int porovnejDle(PravidloPoradi pravidlo, const Souhrn& a, const Souhrn& b) {
    switch (pravidlo) {
        case PravidloPoradi::body:
            // The arguments are swapped because more points rank first; the laps below do the
            // same.
            if (const int c = porovnejCisla(b.radek.body, a.radek.body); c != 0) {
                return c;
            }
            // Count-back: each list reaches only to the racer's worst position, so an entry past
            // its end reads as 0. With the points 10, 8, 6, two second places and a first plus a
            // third both make 16; the lists are {0, 2} and {1, 0, 1}, and the first entry puts the
            // latter racer ahead.
            for (std::size_t p = 0; p < std::max(a.umisteni.size(), b.umisteni.size()); ++p) {
                const int ua = p < a.umisteni.size() ? a.umisteni[p] : 0;
                const int ub = p < b.umisteni.size() ? b.umisteni[p] : 0;
                if (ua != ub) {
                    return ua > ub ? -1 : 1;
                }
            }
            return 0;
        case PravidloPoradi::kola:
            if (const int c = porovnejCisla(b.radek.kola, a.radek.kola); c != 0) {
                return c;
            }
            if (const int c = porovnej(a.radek.soucetCasu, b.radek.soucetCasu); c != 0) {
                return c;
            }
            return porovnej(a.radek.nejlepsiKolo, b.radek.nejlepsiKolo);
        case PravidloPoradi::nejlepsiKolo:
            if (const int c = porovnej(a.radek.nejlepsiKolo, b.radek.nejlepsiKolo); c != 0) {
                return c;
            }
            return porovnej(a.radek.druheKolo, b.radek.druheKolo);
        case PravidloPoradi::finale:
            if (const int c = porovnejCisla(a.klicFinale, b.klicFinale); c != 0) {
                return c;
            }
            return porovnejCisla(a.poradiVeFinale, b.poradiVeFinale);
    }
    return 0;
}

// Adds one heat to a racer's summary. A disqualification takes away the position, and with it the
// points and the count-back entry, but the laps and times of the heat still count.
void pridejHeat(Souhrn& s, const VysledekJezdce& v, const std::vector<int>& body) {
    const std::optional<int> poradi = v.diskvalifikovan ? std::nullopt : v.poradi;
    s.radek.body += bodyZaPoradi(body, poradi);
    // A position beyond the points table brings 0 points yet is still counted for the count-back.
    if (poradi && *poradi >= 1) {
        if (s.umisteni.size() < static_cast<std::size_t>(*poradi)) {
            s.umisteni.resize(static_cast<std::size_t>(*poradi), 0);
        }
        ++s.umisteni[static_cast<std::size_t>(*poradi - 1)];
    }
    s.radek.kola += v.kola;
    if (v.soucetCasu && s.znamySoucet) {
        s.radek.soucetCasu = s.radek.soucetCasu.value_or(0) + *v.soucetCasu;
    } else {
        // One unknown time spoils the sum for good: 60000, none, 62000 ends empty, not as 122000,
        // which would look better than a full sum.
        s.znamySoucet = false;
        s.radek.soucetCasu.reset();
    }
    for (const auto& cas : {v.nejlepsiKolo, v.druheKolo}) {
        if (cas) {
            s.casy.push_back(*cas);
        }
    }
}

// Needs the laps of all heats, so it runs once after the last one. Two laps per heat are enough,
// as the two best of the round must be among them; equal laps both stay, so the second-best may
// equal the best.
void dopocitejKola(Souhrn& s) {
    std::sort(s.casy.begin(), s.casy.end());
    if (!s.casy.empty()) {
        s.radek.nejlepsiKolo = s.casy[0];
    }
    if (s.casy.size() > 1) {
        s.radek.druheKolo = s.casy[1];
    }
}

std::vector<Souhrn> souhrny(const std::vector<int>& body,
                            const std::vector<VysledekRozjizdky>& rozjizdky,
                            const std::vector<std::int64_t>& nasazeni) {
    // Holds places in the vector rather than pointers, since adding a summary may move the others
    // in memory.
    std::map<std::int64_t, std::size_t> index;
    std::vector<Souhrn> vysledek;
    auto najdi = [&](std::int64_t id) -> Souhrn& {
        auto [it, novy] = index.try_emplace(id, vysledek.size());
        if (novy) {
            // A racer outside the seeding is listed after all the seeded, in order of appearance:
            // with 4 seeded and 6 summaries so far the number is 10.
            const auto misto = std::find(nasazeni.begin(), nasazeni.end(), id);
            const std::size_t poradiVypisu =
                misto != nasazeni.end() ? static_cast<std::size_t>(misto - nasazeni.begin())
                                        : nasazeni.size() + vysledek.size();
            vysledek.push_back({.radek = {.ucastnik = id}, .vypis = poradiVypisu});
        }
        // The reference holds only until the next racer is added; the loop below is done with it
        // before it asks again.
        return vysledek[it->second];
    };
    const int heatu = static_cast<int>(rozjizdky.size());
    for (int h = 0; h < heatu; ++h) {
        for (const VysledekJezdce& v : rozjizdky[static_cast<std::size_t>(h)].jezdci) {
            Souhrn& s = najdi(v.ucastnik);
            pridejHeat(s, v, body);
            // The later final is the higher one: it replaces the lower.
            s.klicFinale = heatu - 1 - h;
            // Counted back from the last heat run: of 3 heats the first gives 2 and the last 0.
            // The number therefore shifts with each further heat.
            s.radek.finale = heatu - 1 - h;
            // Those without a valid position come behind the placed of the same final and are
            // equal among themselves.
            s.poradiVeFinale = (!v.diskvalifikovan && v.poradi) ? *v.poradi : ZADNE - 1;
        }
    }
    for (Souhrn& s : vysledek) {
        dopocitejKola(s);
    }
    return vysledek;
}

}  // namespace

std::string_view kodPravidla(PravidloPoradi pravidlo) {
    return KODY_PRAVIDEL.kod(pravidlo);
}

std::optional<PravidloPoradi> pravidloZKodu(std::string_view kod) {
    return KODY_PRAVIDEL.hodnota(kod);
}

int bodyZaPoradi(const std::vector<int>& body, std::optional<int> poradi) {
    if (!poradi || *poradi < 1 || static_cast<std::size_t>(*poradi) > body.size()) {
        return 0;
    }
    return body[static_cast<std::size_t>(*poradi - 1)];
}

PoradiRundy poradiRundy(PravidloPoradi pravidlo, const std::vector<int>& body,
                        const std::vector<VysledekRozjizdky>& rozjizdky,
                        const std::vector<std::int64_t>& nasazeni) {
    std::vector<Souhrn> vsichni = souhrny(body, rozjizdky, nasazeni);
    if (pravidlo == PravidloPoradi::finale) {
        // The seeded who drove no final follow, in the seeding order.
        for (std::size_t i = 0; i < nasazeni.size(); ++i) {
            const bool jel = std::any_of(vsichni.begin(), vsichni.end(), [&](const Souhrn& s) {
                return s.radek.ucastnik == nasazeni[i];
            });
            if (!jel) {
                // The final's key stays at ZADNE, behind every final driven, and the seeding index
                // serves as the position, so no two of these racers are equal.
                vsichni.push_back({.radek = {.ucastnik = nasazeni[i]},
                                   .poradiVeFinale = static_cast<int>(i),
                                   .vypis = i});
            }
        }
    }
    // The listing number decides only between racers the rule finds equal.
    std::stable_sort(vsichni.begin(), vsichni.end(), [&](const Souhrn& a, const Souhrn& b) {
        const int c = porovnejDle(pravidlo, a, b);
        return c != 0 ? c < 0 : a.vypis < b.vypis;
    });
    PoradiRundy poradi;
    for (std::size_t i = 0; i < vsichni.size(); ++i) {
        RadekPoradi radek = vsichni[i].radek;
        // The points were summed whatever the rule, so they are cleared where they do not rank.
        if (pravidlo != PravidloPoradi::body) {
            radek.body = 0;
        }
        // In sorted order equal racers are neighbours, so comparing with the previous one is
        // enough. If the racers at i = 1 and 2 are equal, both get 2 and the one at i = 3 gets 4.
        const bool sdili = i > 0 && porovnejDle(pravidlo, vsichni[i - 1], vsichni[i]) == 0;
        radek.poradi = sdili ? poradi.back().poradi : static_cast<int>(i) + 1;
        poradi.push_back(radek);
    }
    return poradi;
}

}  // namespace vorlenta
