/*
 * Shares out the places of the racers in the finish anew, by laps and by time with penalties, and
 * rewrites their gaps. serad gathers the finishers, sorts them, hands the places they already held
 * back in the new order, then works out the gaps against the new leader and reports the rows that
 * changed. It needs places already written in the table, since they are both its stock and its
 * tie-break.
 */
#include "poradicile.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "bunky.h"
#include "hlaseni.h"

namespace vorlenta {

namespace {

// Stamps are indexed by lap count, so lap 5 is at index 5; a count of zero or one past the stored
// stamps gives none.
std::optional<std::int64_t> razitko(const StavZavodu& stav, int radek, std::int32_t pocetKol) {
    const auto& casy = stav.CasyKol[index(radek)];
    if (pocetKol <= 0 || index(pocetKol) >= casy.size()) {
        return std::nullopt;
    }
    return casy[index(pocetKol)];
}

std::int64_t penalizaceMs(const StavZavodu& stav, int radek) {
    // Rows count from 0, penalty lanes from 1.
    return soucetPenalizaci(stav.Penalizace, radek + 1).ms;
}

}  // namespace

std::optional<std::int64_t> PoradiCile::casSPenalizaci(const StavZavodu& stav, int radek) {
    const auto cas = razitko(stav, radek, kola(stav, radek));
    if (!cas) {
        return std::nullopt;
    }
    return *cas + penalizaceMs(stav, radek);
}

std::vector<int> PoradiCile::vCili() const {
    std::vector<int> radky;
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        if (bunka(stav_, r, SLOUPEC_PRAPOR) == PRAPOR_CIL && !stav_.Diskvalifikovan[index(r)] &&
            bunka(stav_, r, SLOUPEC_JMENO) != BEZ_ZAVODNIKA && poradi(stav_, r) > 0) {
            radky.push_back(r);
        }
    }
    return radky;
}

int PoradiCile::vedouci() const {
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        if (poradi(stav_, r) == 1 && !stav_.Diskvalifikovan[index(r)]) {
            return r;
        }
    }
    return -1;
}

std::string PoradiCile::ztrata(int radek, int vedouci) const {
    if (radek == vedouci) {
        return hlaseni::ZTRATA_VEDENI;
    }
    const std::int32_t kolaR = kola(stav_, radek);
    const auto vlastni = razitko(stav_, radek, kolaR);
    const auto vedoucihoR = razitko(stav_, vedouci, kolaR);
    if (!vlastni || !vedoucihoR) {
        return hlaseni::NEZNAMA_HODNOTA;
    }
    // Leader on 20 laps, racer on 18 with a stamp of 100000 and 5 s of penalty, leader's stamp at
    // lap 18 of 98000: 105000 - 98000 gives 7000 ms and 2 laps behind.
    const std::int64_t rozdil =
        (*vlastni + penalizaceMs(stav_, radek)) - (*vedoucihoR + penalizaceMs(stav_, vedouci));
    if (rozdil < 0) {
        return hlaseni::NEZNAMA_HODNOTA;
    }
    const std::int32_t pozadu = secti32(kola(stav_, vedouci), -kolaR);
    return (pozadu > 0 ? CisloNaText(pozadu) : std::string()) + " [ " +
           CasNaText(saturuj32(rozdil)) + " ]";
}

void PoradiCile::serad() {
    std::vector<int> cil = vCili();
    if (cil.empty()) {
        return;
    }
    // Both the old table and the old leader must be taken before any place is rewritten; they are
    // compared with the result below.
    const Tabulka predtim = stav_.TabulkaVysledku;
    const int predtimVedouci = vedouci();
    std::vector<std::int32_t> mista;
    // With finishers on places 1, 3 and 4, just these three are shared out, and a racer still
    // racing on place 2 is not touched.
    for (const int r : cil) {
        mista.push_back(poradi(stav_, r));
    }
    std::sort(mista.begin(), mista.end());
    const auto klic = [this](int r) {
        const auto cas = casSPenalizaci(stav_, r);
        return std::tuple(-std::int64_t{kola(stav_, r)}, !cas.has_value(), cas.value_or(0),
                          poradi(stav_, r), r);
    };
    // The key reads the places from the table, so they may be written only after the sort is done.
    std::sort(cil.begin(), cil.end(), [&klic](int a, int b) { return klic(a) < klic(b); });
    for (std::size_t i = 0; i < cil.size(); ++i) {
        bunka(stav_, cil[i], SLOUPEC_PORADI) = CisloNaText(mista[i]);
    }
    const int novyVedouci = vedouci();
    // While the leader is still racing, the finishers' gaps are left as they were.
    if (novyVedouci >= 0 && bunka(stav_, novyVedouci, SLOUPEC_PRAPOR) == PRAPOR_CIL) {
        for (const int r : cil) {
            bunka(stav_, r, SLOUPEC_ZTRATA) = ztrata(r, novyVedouci);
        }
    }
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        const bool zavodi = bunka(stav_, r, SLOUPEC_PRAPOR) != PRAPOR_CIL && poradi(stav_, r) > 0 &&
                            !stav_.Diskvalifikovan[index(r)];
        if (zavodi && novyVedouci != predtimVedouci && r != novyVedouci) {
            bunka(stav_, r, SLOUPEC_ZTRATA) = hlaseni::NEZNAMA_HODNOTA;
        }
        if (stav_.TabulkaVysledku[index(r)] != predtim[index(r)]) {
            host_.deni({.druh = DruhDeni::radek, .t = t_, .radek = r});
        }
    }
}

}  // namespace vorlenta
