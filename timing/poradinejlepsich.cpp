/*
 * Ranks the field by best lap and rewrites the position and gap cells. Rows without a racer and
 * disqualified ones are passed over with their cells untouched.
 */
#include "poradinejlepsich.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "bunky.h"
#include "hlaseni.h"

namespace vorlenta {

void seradPodleNejlepsihoKola(StavZavodu& stav) {
    std::vector<int> serazeni;
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        if (bunka(stav, r, SLOUPEC_JMENO) == BEZ_ZAVODNIKA || stav.Diskvalifikovan[index(r)]) {
            continue;
        }
        if (stav.RekordKanalu[index(r)].NejlepsiKolo == ZADNE_KOLO) {
            bunka(stav, r, SLOUPEC_PORADI) = hlaseni::PORADI_ZACATEK;
            bunka(stav, r, SLOUPEC_ZTRATA) = hlaseni::NEZNAMA_HODNOTA;
            continue;
        }
        serazeni.push_back(r);
    }
    // Compared from left to right: best lap, then the order in which the best laps were set, then
    // the row. The row makes every key distinct, so the result does not depend on std::sort, which
    // may reorder equal elements.
    const auto klic = [&stav](int r) {
        return std::tuple(stav.RekordKanalu[index(r)].NejlepsiKolo,
                          stav.PoradiNejlepsihoKola[index(r)], r);
    };
    std::sort(serazeni.begin(), serazeni.end(),
              [&klic](int a, int b) { return klic(a) < klic(b); });
    for (std::size_t i = 0; i < serazeni.size(); ++i) {
        const int r = serazeni[i];
        bunka(stav, r, SLOUPEC_PORADI) = CisloNaText(static_cast<std::int32_t>(i + 1));
        // Measured from the fastest racer, not from the one just ahead: best laps of 4500, 4620
        // and 4700 ms give gaps of 120 and 200 ms.
        const std::int64_t rozdil = std::int64_t{stav.RekordKanalu[index(r)].NejlepsiKolo} -
                                    stav.RekordKanalu[index(serazeni.front())].NejlepsiKolo;
        bunka(stav, r, SLOUPEC_ZTRATA) = i == 0 ? std::string(hlaseni::ZTRATA_VEDENI)
                                                : " [ " + CasNaText(saturuj32(rozdil)) + " ]";
    }
}

}  // namespace vorlenta
