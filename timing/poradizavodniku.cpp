/*
 * Keeps each racer's place and gap to the leader as laps are counted, corrected or a racer drops
 * out. The methods share kolo_, which holds the row and stamp being worked on and the leader found
 * last, so najdiVedouciho has to run before a gap is written. Stamps saved by lap count let a gap
 * compare two racers at the same lap. In a race decided by the best lap, placing is left to
 * seradPodleNejlepsihoKola.
 */
#include "poradizavodniku.h"

#include <algorithm>

#include "bunky.h"
#include "hlaseni.h"
#include "poradinejlepsich.h"

namespace vorlenta {

namespace {

// Positions above this exist only while a disqualified racer leaves the field.
constexpr std::int32_t NEJVYSSI_PORADI = 32;

}  // namespace

void PoradiZavodniku::urciPoradi() {
    if (podleNejlepsiho_) {
        seradPodleNejlepsihoKola(stav_);
        return;
    }
    // The place is one behind the worst-placed racer with at least as many laps, since equal laps
    // were reached earlier. If the racer completes lap 10 and the others with 10 or more hold
    // places 1 and 2, the result is 3; with nobody there it is 1.
    const int r = kolo_.radek;
    const std::int32_t kolaR = kola(stav_, r);
    std::optional<std::int32_t> posledni;
    for (int q = 0; q < POCET_ZAVODNIKU; ++q) {
        if (q != r && kola(stav_, q) >= kolaR) {
            const std::int32_t p = poradi(stav_, q);
            posledni = posledni ? std::max(*posledni, p) : p;
        }
    }
    bunka(stav_, r, SLOUPEC_PORADI) = CisloNaText(secti32(posledni.value_or(0), 1));
}

void PoradiZavodniku::najdiVedouciho() {
    kolo_.vedouciKola = 0;
    kolo_.vedouciRadek = -1;
    for (int q = 0; q < POCET_ZAVODNIKU; ++q) {
        const std::int32_t kolaQ = kola(stav_, q);
        // Racers without a lap are skipped, so before the first lap the leader stays at row -1
        // with 0 laps.
        if (kolaQ < kolo_.vedouciKola || kolaQ == 0 || stav_.Diskvalifikovan[index(q)]) {
            continue;
        }
        const std::int32_t poradiVedouciho =
            kolo_.vedouciRadek < 0 ? -1 : poradi(stav_, kolo_.vedouciRadek);
        // Among equal lap counts the better place wins, so this depends on the places already in
        // the table.
        if (kolaQ > kolo_.vedouciKola || poradi(stav_, q) < poradiVedouciho) {
            kolo_.vedouciKola = kolaQ;
            kolo_.vedouciRadek = q;
        }
    }
}

void PoradiZavodniku::orazitkujKolo() {
    const std::int32_t pocetKol = kola(stav_, kolo_.radek);
    if (pocetKol < 0) {
        return;
    }
    auto& casy = stav_.CasyKol[index(kolo_.radek)];
    // The index is the lap count itself, so the vector needs one slot more than the count.
    if (casy.size() <= index(pocetKol)) {
        casy.resize(index(pocetKol) + 1, 0);
    }
    casy[index(pocetKol)] = kolo_.razitko;
    stav_.PosledniRazitko[index(kolo_.radek)] = kolo_.razitko;
}

std::optional<std::int64_t> PoradiZavodniku::razitko(int radek, std::int32_t pocetKol) const {
    const auto& casy = stav_.CasyKol[index(radek)];
    // A count of 0 is allowed here, so a stamp stored before the first full lap can be read.
    if (pocetKol < 0 || index(pocetKol) >= casy.size()) {
        return std::nullopt;
    }
    return casy[index(pocetKol)];
}

void PoradiZavodniku::napisZtratu() {
    // In this mode the gap column belongs to the ranking by best lap and must not be overwritten.
    if (podleNejlepsiho_) {
        return;
    }
    const int r = kolo_.radek;
    std::string& ztrata = bunka(stav_, r, SLOUPEC_ZTRATA);
    if (kolo_.vedouciKola == 0 || kolo_.vedouciRadek == r) {
        ztrata = hlaseni::ZTRATA_VEDENI;
        return;
    }
    // Measured at the racer's own lap count, not at the leader's latest crossing. With the racer's
    // lap 5 at 65000, the leader's lap 5 at 62000 and the leader now on 7 laps, the gap is 2 laps
    // and 3000 ms.
    const std::int32_t kolaR = kola(stav_, r);
    const auto casVedouciho = razitko(kolo_.vedouciRadek, kolaR);
    const std::int64_t rozdil = casVedouciho ? kolo_.razitko - *casVedouciho : 0;
    if (!casVedouciho || rozdil < 0) {
        // No stamp to measure from, or the unit's clock went back in between: a negative time
        // would only mislead, so the gap stays unknown until the next lap.
        ztrata = hlaseni::NEZNAMA_HODNOTA;
        return;
    }
    const std::int32_t pozadu = secti32(kolo_.vedouciKola, -kolaR);
    ztrata = (pozadu > 0 ? CisloNaText(pozadu) : std::string()) + " [ " +
             CasNaText(saturuj32(rozdil)) + " ]";
}

void PoradiZavodniku::posunOstatni(std::int32_t predchozi, std::int32_t nove) {
    if (podleNejlepsiho_) {
        // A disqualified racer leaves the field: the others close up.
        seradPodleNejlepsihoKola(stav_);
        return;
    }
    // A previous place of 0 means the racer held none, so no one has to make room.
    if (predchozi == nove || predchozi == 0) {
        return;
    }
    for (int q = 0; q < POCET_ZAVODNIKU; ++q) {
        // The order within the loop matters: the stale-gap test reads the place that posunRadek
        // has just written.
        posunRadek(q, predchozi, nove);
        oznacZastaralouZtratu(q, predchozi, nove);
    }
}

void PoradiZavodniku::posunRadek(int q, std::int32_t predchozi, std::int32_t nove) {
    const std::int64_t nahoru = predchozi > nove ? 1 : 0;
    const std::int64_t p = poradi(stav_, q);
    const std::int64_t dolni = std::min(predchozi, nove);
    const std::int64_t horni = std::max(predchozi, nove);
    // When the racer moves up from 5 to 2, the rows on 2, 3 and 4 pass and become 3, 4 and 5. The
    // racer's own row and rows without a place stay out.
    if (p + (1 - nahoru) < dolni || p + nahoru > horni || q == kolo_.radek || p <= 0) {
        return;
    }
    // With frozen places the cells stay, yet the leader's mark below is still considered.
    if (!kolo_.ZmrazitPoradi) {
        bunka(stav_, q, SLOUPEC_PORADI) = CisloNaText(saturuj32(nahoru ? p + 1 : p - 1));
    }
    if (nove > NEJVYSSI_PORADI && poradi(stav_, q) == 1) {
        bunka(stav_, q, SLOUPEC_ZTRATA) = hlaseni::ZTRATA_VEDENI;
    }
}

void PoradiZavodniku::oznacZastaralouZtratu(int q, std::int32_t predchozi, std::int32_t nove) {
    // The lead changed if the racer took first place, or held it and this row is not the new
    // first.
    const bool zmenaVedeni = nove == 1 || (predchozi == 1 && poradi(stav_, q) != 1);
    if (zmenaVedeni && kolo_.vedouciKola != 0 && q != kolo_.vedouciRadek &&
        !stav_.Diskvalifikovan[index(q)]) {
        bunka(stav_, q, SLOUPEC_ZTRATA) = hlaseni::NEZNAMA_HODNOTA;
    }
}

int PoradiZavodniku::vedouci() {
    // Overwrites the leader kept in kolo_; the result is -1 when nobody qualifies.
    najdiVedouciho();
    return kolo_.vedouciRadek;
}

void PoradiZavodniku::zaradPoOprave(int predtimVedouci, bool ztratyZnovu) {
    if (podleNejlepsiho_) {
        seradPodleNejlepsihoKola(stav_);
        return;
    }
    const int r = kolo_.radek;
    // The racer is lifted out and put back in: those behind the old place close up, then those
    // behind the new one make room. From A1 B2 C3 D4, if D now belongs right behind A, za is 1, B
    // and C become 3 and 4, and D gets 2.
    const std::int32_t stare = poradi(stav_, r);
    std::int32_t za = 0;
    for (int q = 0; q < POCET_ZAVODNIKU; ++q) {
        std::int32_t p = poradi(stav_, q);
        if (q == r || p <= 0) {
            continue;
        }
        if (stare > 0 && p > stare) {
            // The local p drops as well, so za is measured in the closed-up numbering.
            bunka(stav_, q, SLOUPEC_PORADI) = CisloNaText(--p);
        }
        if (kola(stav_, r) > 0 && predOpravenym(q)) {
            za = std::max(za, p);
        }
    }
    // Without laps the racer holds no place, and the others stay closed up.
    if (kola(stav_, r) <= 0) {
        bunka(stav_, r, SLOUPEC_PORADI) = hlaseni::PORADI_ZACATEK;
        bunka(stav_, r, SLOUPEC_ZTRATA) = hlaseni::NEZNAMA_HODNOTA;
    } else {
        for (int q = 0; q < POCET_ZAVODNIKU; ++q) {
            const std::int32_t p = poradi(stav_, q);
            if (q != r && p > za) {
                bunka(stav_, q, SLOUPEC_PORADI) = CisloNaText(secti32(p, 1));
            }
        }
        bunka(stav_, r, SLOUPEC_PORADI) = CisloNaText(secti32(za, 1));
    }
    // The lap counts and places have changed, so the leader must be found again before any gap is
    // written.
    najdiVedouciho();
    if (kola(stav_, r) > 0) {
        const auto razitkoOpraveneho = razitko(r, kola(stav_, r));
        // napisZtratu measures from kolo_.razitko, so it has to hold this racer's stamp; the last
        // stamp stands in where the lap count has none.
        kolo_.razitko = razitkoOpraveneho.value_or(stav_.PosledniRazitko[index(r)]);
        napisZtratu();
    }
    // If the leader was and remains another racer, only the corrected racer's gap changes and the
    // other rows keep theirs.
    if (predtimVedouci == r || kolo_.vedouciRadek != predtimVedouci || kolo_.vedouciRadek == r) {
        if (ztratyZnovu) {
            prepocitejZtraty();
        } else {
            oznacZastaraleZtraty(kolo_.vedouciRadek);
        }
    }
}

// Ahead of the corrected racer: more laps, or as many reached no later.
bool PoradiZavodniku::predOpravenym(int q) const {
    const int r = kolo_.radek;
    const std::int32_t kolaR = kola(stav_, r);
    const std::int32_t kolaQ = kola(stav_, q);
    if (kolaQ != kolaR) {
        return kolaQ > kolaR;
    }
    // Where either stamp is missing, the other racer counts as ahead, so a correction does not win
    // a tie it cannot prove.
    const auto q1 = razitko(q, kolaQ);
    const auto r1 = razitko(r, kolaR);
    return !q1 || !r1 || *q1 <= *r1;
}

// Each placed racer's gap to the leader as its own lap would write it: from the stamp of its lap
// count and the leader's stamp of the same count. The leader is the one found last.
void PoradiZavodniku::prepocitejZtraty() {
    // napisZtratu works on the row and stamp in kolo_, so both are borrowed for each racer in turn
    // and put back at the end.
    const int opraveny = kolo_.radek;
    const std::int64_t razitkoOpraveneho = kolo_.razitko;
    for (int q = 0; q < POCET_ZAVODNIKU; ++q) {
        if (poradi(stav_, q) <= 0 || stav_.Diskvalifikovan[index(q)] || kola(stav_, q) <= 0) {
            continue;
        }
        kolo_.radek = q;
        kolo_.razitko = razitko(q, kola(stav_, q)).value_or(stav_.PosledniRazitko[index(q)]);
        napisZtratu();
    }
    kolo_.radek = opraveny;
    kolo_.razitko = razitkoOpraveneho;
}

// The laps behind the leader changed for everyone: each gap is stale until that racer's next lap.
void PoradiZavodniku::oznacZastaraleZtraty(int vedouci) {
    for (int q = 0; q < POCET_ZAVODNIKU; ++q) {
        if (q == vedouci) {
            // The corrected racer's own gap was just written by zaradPoOprave and is therefore not
            // marked stale below.
            bunka(stav_, q, SLOUPEC_ZTRATA) = hlaseni::ZTRATA_VEDENI;
        } else if (q != kolo_.radek && poradi(stav_, q) > 0 && !stav_.Diskvalifikovan[index(q)]) {
            bunka(stav_, q, SLOUPEC_ZTRATA) = hlaseni::NEZNAMA_HODNOTA;
        }
    }
}

}  // namespace vorlenta
