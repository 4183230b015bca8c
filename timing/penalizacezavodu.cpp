/*
 * Decides whether a penalty can be given or taken back, records it in the race state and reports
 * it to the host. Giving runs the checks, appends the penalty under the next number, announces it
 * and then changes the laps; taking back finds it by number, marks it and does the reverse. A
 * refusal changes nothing in the state and goes out as a report with its reason. Both paths end in
 * upravKola, so the racer's row is refreshed even when no laps move.
 */
#include "penalizacezavodu.h"

#include "bunky.h"
#include "hlaseni.h"
#include "nastaveni.h"
#include "opravakola.h"

namespace vorlenta {

PenalizaceZavodu::PenalizaceZavodu(StavZavodu& stav, const Nastaveni& nastaveni,
                                   const NastaveniZavodu& zavod, HostZavodu& host, std::int64_t t)
    : stav_(stav), nastaveni_(nastaveni), zavod_(zavod), host_(host), t_(t) {}

std::string PenalizaceZavodu::zavodnik(int radek) const {
    return std::string(hlaseni::DISKVALIFIKOVAN_ZACATEK) + nastaveni_.jmeno(radek);
}

void PenalizaceZavodu::odmitni(int radek, const std::string& text) {
    host_.deni({.druh = DruhDeni::odmitnuti, .t = t_, .radek = radek, .text = text});
}

void PenalizaceZavodu::ohlas(DruhDeni druh, const UdelenaPenalizace& udelena) {
    const Penalizace& p = udelena.penalizace;
    host_.deni({.druh = druh,
                .t = t_,
                .radek = p.kanal - 1,
                .pocet = p.pocet,
                .cislo = udelena.cislo,
                .druhPenalizace = p.druh,
                .text = p.duvod});
}

// In the order a race director would look: the lane, the moment, the racer, the amount, the
// reason.
std::optional<std::string> PenalizaceZavodu::odmitnuti(const Penalizace& p) const {
    // May be -1 or too large at this point; it serves as an index only after the lane check below.
    const int r = p.kanal - 1;
    if (p.kanal < 1 || p.kanal > POCET_ZAVODNIKU) {
        return hlaseni::PENALIZACE_DRAHA + std::to_string(p.kanal) +
               hlaseni::PENALIZACE_ZADNA_DRAHA;
    }
    // The two groups exclude each other: a jump start fits only before the start signal, every
    // other kind only after it.
    if (p.druh == DruhPenalizace::ulityStart) {
        if (stav_.StartDan) {
            return hlaseni::PENALIZACE_ULITY_PO_STARTU;
        }
    } else if (!stav_.StartDan) {
        return hlaseni::PENALIZACE_PRED_STARTEM;
    }
    if (bunka(stav_, r, SLOUPEC_JMENO) == BEZ_ZAVODNIKA) {
        return hlaseni::OPRAVA_DRAHA + std::to_string(p.kanal) + hlaseni::OPRAVA_BEZ_ZAVODNIKA;
    }
    if (stav_.Diskvalifikovan[index(r)]) {
        return zavodnik(r) + hlaseni::PENALIZACE_DISKVALIFIKOVAN;
    }
    if (const auto mnozstvi = odmitnutiMnozstvi(p)) {
        return mnozstvi;
    }
    // A jump start skips the check of the reason, because udel replaces whatever reason came with
    // it.
    if (p.druh == DruhPenalizace::ulityStart) {
        return odmitnutiUlitehoStartu(p);
    }
    return vadaDuvodu(p.duvod);
}

std::optional<std::string> PenalizaceZavodu::odmitnutiMnozstvi(const Penalizace& p) const {
    // A warning has no amount, so whatever number came with it is accepted here and udel sets it
    // to 0.
    if (p.druh == DruhPenalizace::varovani) {
        return std::nullopt;
    }
    // Stands after the warning's return, so a race decided by the best lap still takes warnings
    // but neither seconds nor laps.
    if (zavod_.podleNejlepsihoKola()) {
        return hlaseni::PENALIZACE_PODLE_KOLA;
    }
    if (p.druh == DruhPenalizace::kola) {
        if (p.pocet < 1 || p.pocet > NEJVIC_KOL) {
            return hlaseni::PENALIZACE_KOLA;
        }
        // Keeps the lap count from going below zero: with 3 laps a penalty of 3 passes and leaves
        // 0, one of 4 is refused.
        if (kola(stav_, p.kanal - 1) < p.pocet) {
            return zavodnik(p.kanal - 1) + hlaseni::PENALIZACE_MALO_KOL;
        }
        return std::nullopt;
    }
    if (p.pocet < 1 || p.pocet > NEJVIC_SEKUND) {
        return hlaseni::PENALIZACE_SEKUNDY;
    }
    return std::nullopt;
}

// A jump start is the crossing of a car before the start signal, given once per race.
std::optional<std::string> PenalizaceZavodu::odmitnutiUlitehoStartu(const Penalizace& p) const {
    const int r = p.kanal - 1;
    if (!stav_.PriznakyKanalu[index(r)].Odstartovan) {
        return zavodnik(r) + hlaseni::PENALIZACE_ULITY_BEZ_PRUJEZDU;
    }
    // The sum's flag also covers a penalty taken back, so cancelling a jump start does not open
    // the way to a second one.
    if (soucetPenalizaci(stav_.Penalizace, p.kanal).ulityStart) {
        return zavodnik(r) + hlaseni::PENALIZACE_ULITY_UZ_MA;
    }
    return std::nullopt;
}

// Takes its own copy because the amount or the reason may be rewritten before the penalty is
// stored.
void PenalizaceZavodu::udel(Penalizace penalizace) {
    if (const auto proc = odmitnuti(penalizace)) {
        // A lane outside the range has no row to attach the refusal to, so it goes out with row
        // -1.
        const bool draha = penalizace.kanal >= 1 && penalizace.kanal <= POCET_ZAVODNIKU;
        odmitni(draha ? penalizace.kanal - 1 : -1, *proc);
        return;
    }
    if (penalizace.druh == DruhPenalizace::varovani) {
        penalizace.pocet = 0;
    } else if (penalizace.druh == DruhPenalizace::ulityStart) {
        penalizace.duvod = hlaseni::DUVOD_ULITY_START;
    }
    // Entries are only marked here, never removed, so penalty n sits at index n - 1; zrus finds it
    // by that rule.
    const UdelenaPenalizace udelena{.cislo = static_cast<std::int32_t>(stav_.Penalizace.size() + 1),
                                    .penalizace = penalizace,
                                    .t = t_};
    stav_.Penalizace.push_back(udelena);
    // Once set the flag stays, as zrus does not clear it: it says that a time penalty was given,
    // not that one still counts.
    stav_.CasovaPenalizace = stav_.CasovaPenalizace || penalizace.casova();
    ohlas(DruhDeni::penalizace, udelena);
    // The penalty is already stored and announced when its laps go: 2 penalty laps pass -2, any
    // other kind passes 0.
    upravKola(penalizace.kanal - 1,
              penalizace.druh == DruhPenalizace::kola ? -penalizace.pocet : 0);
}

void PenalizaceZavodu::zrus(std::int32_t cislo) {
    const std::string jmeno = hlaseni::PENALIZACE_CISLO + std::to_string(cislo);
    // Testing for less than 1 first keeps a negative number from turning into a huge one in the
    // cast.
    if (cislo < 1 || static_cast<std::size_t>(cislo) > stav_.Penalizace.size()) {
        odmitni(-1, jmeno + hlaseni::PENALIZACE_NENI);
        return;
    }
    // This reference and the next point into the vector, so nothing may be added to it until the
    // last use of p below.
    UdelenaPenalizace& udelena = stav_.Penalizace[index(cislo - 1)];
    const Penalizace& p = udelena.penalizace;
    if (udelena.zrusena) {
        odmitni(p.kanal - 1, jmeno + hlaseni::PENALIZACE_UZ_ZRUSENA);
        return;
    }
    // Marked before the report and the lap change, so that both already meet a state in which the
    // penalty no longer counts.
    udelena.zrusena = true;
    ohlas(DruhDeni::zruseniPenalizace, udelena);
    upravKola(p.kanal - 1, p.druh == DruhPenalizace::kola ? p.pocet : 0);
}

// A lap penalty's laps go and come back as a correction's; any other penalty changes only the
// marks of the racer's row.
void PenalizaceZavodu::upravKola(int radek, std::int32_t pocet) {
    if (pocet == 0) {
        host_.deni({.druh = DruhDeni::radek, .t = t_, .radek = radek});
        return;
    }
    OpravaKola(stav_, nastaveni_, zavod_, host_, t_, radek).uprav(pocet);
}

}  // namespace vorlenta
