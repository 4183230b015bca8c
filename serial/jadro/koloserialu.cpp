/*
 * Merges the races of one round into a single result per racer. vysledkyKola goes from the last
 * race to the first; the first race it meets with a racer in it decides that racer, and hotovi
 * keeps them out of the earlier ones. Best laps are gathered beforehand over all the races, so a
 * lap flag may come from a race that did not decide the racer. The races must be passed in running
 * order.
 */
#include "koloserialu.h"

#include <algorithm>
#include <limits>
#include <map>

namespace vorlenta {

namespace {

// A row's position where the round compares them: none (disqualified, or none at all) is
// worse than any.
constexpr int BEZ_PORADI = std::numeric_limits<int>::max();

// A disqualified row loses its position even if it carries one; the largest int sorts it behind
// every placed row.
int misto(const VysledekZavoduKola& v) {
    return v.poradi && !v.diskvalifikovan ? *v.poradi : BEZ_PORADI;
}

// Stays empty when no chosen race has a lap; kolaJezdcu over the same races is then empty too, and
// nobody is flagged.
std::optional<std::int32_t> nejlepsiKolo(const std::vector<ZavodKola>& zavody,
                                         bool jenKvalifikace) {
    std::optional<std::int32_t> nejlepsi;
    for (const ZavodKola& zavod : zavody) {
        if (jenKvalifikace && !zavod.kvalifikace) {
            continue;
        }
        for (const VysledekZavoduKola& v : zavod.vysledky) {
            if (v.nejlepsiKolo && (!nejlepsi || *v.nejlepsiKolo < *nejlepsi)) {
                nejlepsi = v.nejlepsiKolo;
            }
        }
    }
    return nejlepsi;
}

// Every racer's best lap over the round's races (those of qualifying only when asked).
std::map<std::int64_t, std::int32_t> kolaJezdcu(const std::vector<ZavodKola>& zavody,
                                                bool jenKvalifikace) {
    std::map<std::int64_t, std::int32_t> kola;
    for (const ZavodKola& zavod : zavody) {
        if (jenKvalifikace && !zavod.kvalifikace) {
            continue;
        }
        for (const VysledekZavoduKola& v : zavod.vysledky) {
            if (v.nejlepsiKolo) {
                // A new entry already holds this lap, so the minimum changes only a racer met
                // before.
                const auto [it, novy] = kola.try_emplace(v.jezdec, *v.nejlepsiKolo);
                it->second = std::min(it->second, *v.nejlepsiKolo);
            }
        }
    }
    return kola;
}

// The racer's row in the race: of two, the better position.
std::map<std::int64_t, VysledekZavoduKola> radkyZavodu(const ZavodKola& zavod) {
    std::map<std::int64_t, VysledekZavoduKola> radky;
    for (const VysledekZavoduKola& v : zavod.vysledky) {
        const auto [it, novy] = radky.try_emplace(v.jezdec, v);
        if (!novy && misto(v) < misto(it->second)) {
            it->second = v;
        }
    }
    return radky;
}

// Built from the race's own rows, not from the map, which runs by racer id: the stable sort then
// leaves equal positions in the race's order. Racers already erased from the map are skipped.
std::vector<VysledekZavoduKola> vPoradi(const ZavodKola& zavod,
                                        const std::map<std::int64_t, VysledekZavoduKola>& radky) {
    std::vector<VysledekZavoduKola> poradi;
    for (const VysledekZavoduKola& v : zavod.vysledky) {
        if (const auto it = radky.find(v.jezdec);
            it != radky.end() &&
            std::none_of(poradi.begin(), poradi.end(),
                         [&](const VysledekZavoduKola& r) { return r.jezdec == v.jezdec; })) {
            poradi.push_back(it->second);
        }
    }
    std::stable_sort(poradi.begin(), poradi.end(),
                     [](const VysledekZavoduKola& a, const VysledekZavoduKola& b) {
                         return misto(a) < misto(b);
                     });
    return poradi;
}

}  // namespace

ZavodSerialu vysledkyKola(const std::vector<ZavodKola>& zavody) {
    const std::optional<std::int32_t> nejrychlejsi = nejlepsiKolo(zavody, false);
    const std::optional<std::int32_t> kvalifikace = nejlepsiKolo(zavody, true);
    const auto kola = kolaJezdcu(zavody, false);
    const auto kolaKvalifikace = kolaJezdcu(zavody, true);
    ZavodSerialu kolo;
    std::vector<VysledekVSerialu> bezPoradi;
    std::map<std::int64_t, bool> hotovi;
    int pred = 0;  // racers placed by later races
    for (std::size_t z = zavody.size(); z-- > 0;) {
        std::map<std::int64_t, VysledekZavoduKola> radky = radkyZavodu(zavody[z]);
        // Erased before positions are counted, so the rest close up: if two of three qualifying
        // drivers also drove the final, the third gets 2 + 1 + 0 = 3.
        std::erase_if(radky, [&](const auto& r) { return hotovi.contains(r.first); });
        int umisteno = 0;
        for (const VysledekZavoduKola& v : vPoradi(zavody[z], radky)) {
            hotovi[v.jezdec] = true;
            VysledekVSerialu r{v.jezdec, std::nullopt, v.diskvalifikovan,
                               !v.diskvalifikovan && !v.vCili};
            const auto kolo1 = kola.find(v.jezdec);
            r.nejrychlejsiKolo = kolo1 != kola.end() && kolo1->second == nejrychlejsi;
            const auto kolo2 = kolaKvalifikace.find(v.jezdec);
            r.nejlepsiKvalifikant = kolo2 != kolaKvalifikace.end() && kolo2->second == kvalifikace;
            if (misto(v) != BEZ_PORADI) {
                // Counting only better rows keeps ties: after two racers placed by later races,
                // positions 1, 1, 3 become 3, 3, 5.
                const auto lepsich = std::count_if(radky.begin(), radky.end(), [&](const auto& j) {
                    return misto(j.second) < misto(v);
                });
                r.poradi = pred + 1 + static_cast<int>(lepsich);
                ++umisteno;
                kolo.vysledky.push_back(r);
            } else {
                bezPoradi.push_back(r);
            }
        }
        // Added only after the whole race, as its racers all count from the same base. Those
        // without a position take no place.
        pred += umisteno;
    }
    kolo.vysledky.insert(kolo.vysledky.end(), bezPoradi.begin(), bezPoradi.end());
    return kolo;
}

}  // namespace vorlenta
