/*
 * Gathers lap times from a race's snapshots and turns them into a heat's results when the race
 * ends. Each snapshot adds its reports to the per-channel lists in casy_; the first one in the
 * finished phase hands those lists to vysledekZeSnimku. Snapshots must come in order and once
 * each, since a repeated one would add its laps again.
 */
#include "sberrozjizdky.h"

namespace vorlenta {

void SberRozjizdky::novyZavod(std::int32_t cisloZavodu) {
    cisloZavodu_ = cisloZavodu;
    hotovo_ = false;
    for (auto& casy : casy_) {
        casy.clear();
    }
}

std::optional<KonecRozjizdky> SberRozjizdky::snimek(const SnimekZavodu& snimek) {
    // The waiting phase clears the lists too, so a race that starts over under the same number
    // does not keep old laps. This snapshot's own reports are added after the clearing.
    if (snimek.cisloZavodu != cisloZavodu_ || snimek.faze == FazeZavodu::ceka) {
        novyZavod(snimek.cisloZavodu);
    }
    for (const Deni& d : snimek.deni) {
        if (d.radek < 0 || d.radek >= POCET_ZAVODNIKU) {
            continue;
        }
        auto& casy = casy_[static_cast<std::size_t>(d.radek)];
        if (d.druh == DruhDeni::kolo) {
            casy.push_back(d.casKola);
        } else if (d.druh == DruhDeni::opravaKola && d.pocet > 0) {
            // The empty entry stands for a lap without a time, so a later removal takes back this
            // lap and not a timed one.
            casy.emplace_back();
        } else if (d.druh == DruhDeni::opravaKola && !casy.empty()) {
            casy.pop_back();
        }
    }
    if (snimek.faze != FazeZavodu::skoncil || hotovo_ || !snimek.rozjizdka) {
        return std::nullopt;
    }
    hotovo_ = true;
    return KonecRozjizdky{.rozjizdka = *snimek.rozjizdka,
                          .cisloZavodu = snimek.cisloZavodu,
                          .vysledek = vysledekZeSnimku(snimek, casy_)};
}

VysledekRozjizdky vysledekZeSnimku(
    const SnimekZavodu& snimek,
    const std::array<std::vector<std::optional<std::int32_t>>, POCET_ZAVODNIKU>& casy) {
    VysledekRozjizdky vysledek;
    if (!snimek.rozjizdka) {
        return vysledek;
    }
    vysledek.finale = snimek.rozjizdka->finale;
    for (std::size_t k = 0; k < snimek.zavodnici.size(); ++k) {
        const std::int64_t id = snimek.rozjizdka->ucastnici[k];
        if (id == 0) {
            continue;
        }
        const ZavodnikSnimku& z = snimek.zavodnici[k];
        VysledekJezdce j;
        j.ucastnik = id;
        j.kanal = static_cast<int>(k) + 1;
        j.diskvalifikovan = z.diskvalifikovan;
        // A disqualified racer keeps the laps but gets no position, even if the snapshot has one.
        if (z.poradi > 0 && !z.diskvalifikovan) {
            j.poradi = z.poradi;
        }
        j.kola = z.kola;
        doplnCasy(j, casy[k]);
        vysledek.jezdci.push_back(j);
    }
    return vysledek;
}

}  // namespace vorlenta
