/*
 * Turns the club evenings stored in the history into championship rounds. For each evening the
 * rules are parsed from its stored text, its finished heats are read back with results and lap
 * times, and stavVecera ranks the evening from them. The ranked entrants then get their names. The
 * evening's key links the queries for heats and names, and the order of log names and race numbers
 * decides both the order of the heats and which name is the last.
 */
#include "veceryzhistorie.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "databaze.h"
#include "souborvecera.h"
#include "stavvecera.h"

namespace vorlenta {

namespace {

// A racer's lap times in the order the race counted them, with the race director's corrections
// among them as the heat's results take them (an added lap has no time, one taken away drops
// the racer's last).
std::map<int, std::vector<std::optional<std::int32_t>>> casyKol(Databaze& databaze,
                                                                std::int64_t zavod) {
    // Laps and corrections share one timeline. The constant 0 or 1 in the third column tells them
    // apart and puts a lap before a correction at the same millisecond; the rowid settles
    // remaining ties. The fourth column is the lap time for a lap and the size of the change for a
    // correction.
    Prikaz dotaz = databaze.prikaz(
        "SELECT kanal, od_startu_ms, 0, cas_ms, rowid FROM kola WHERE zavod = ?1 "
        "UNION ALL SELECT kanal, od_startu_ms, 1, pocet, rowid FROM udalosti "
        "WHERE zavod = ?1 AND druh = 'oprava_kola' AND kanal IS NOT NULL "
        "ORDER BY 2, 3, 5");
    dotaz.s(zavod);
    std::map<int, std::vector<std::optional<std::int32_t>>> casy;
    while (dotaz.radek()) {
        auto& kanal = casy[static_cast<int>(dotaz.cislo(0))];
        if (dotaz.cislo(2) == 0) {
            kanal.push_back(dotaz.volitelne(3));
        } else if (dotaz.cislo(3) > 0) {
            kanal.emplace_back();
        } else if (!kanal.empty()) {
            // Laps 5100 and 5200, a removal, then 5300 leave 5100 and 5300. A removal with no lap
            // before it changes nothing.
            kanal.pop_back();
        }
    }
    return casy;
}

VysledekRozjizdky vysledekRozjizdky(Databaze& databaze, std::int64_t zavod,
                                    const std::optional<std::string>& finale) {
    VysledekRozjizdky vysledek;
    // A one-letter final becomes its number, A as 0 and C as 2; otherwise the field keeps its
    // default.
    if (finale && finale->size() == 1) {
        vysledek.finale = (*finale)[0] - 'A';
    }
    auto casy = casyKol(databaze, zavod);
    Prikaz dotaz = databaze.prikaz(
        "SELECT kanal, ucastnik, poradi, diskvalifikovan, kola FROM vysledky "
        "WHERE zavod = ? AND ucastnik IS NOT NULL ORDER BY kanal");
    dotaz.s(zavod);
    while (dotaz.radek()) {
        VysledekJezdce j;
        j.kanal = static_cast<int>(dotaz.cislo(0));
        j.ucastnik = dotaz.cislo(1);
        j.diskvalifikovan = dotaz.cislo(3) != 0;
        // A disqualified racer gets no position even when the row holds one.
        if (!j.diskvalifikovan) {
            j.poradi = dotaz.volitelne(2);
        }
        j.kola = static_cast<int>(dotaz.cislo(4));
        doplnCasy(j, casy[j.kanal]);
        vysledek.jezdci.push_back(j);
    }
    return vysledek;
}

// The heats of an evening that ended and were not voided, in the order of their logs' names
// (their start times) and the races' numbers, as a rebuild from the logs takes them.
std::vector<OdjetaRozjizdka> odjeteVHistorii(Databaze& databaze, const std::string& klic,
                                             std::size_t rund) {
    // A heat without a log name cannot match a voided one, since NULL equals nothing in SQL;
    // coalesce sorts such a heat first.
    Prikaz dotaz = databaze.prikaz(
        "SELECT z.id, z.zaznam, z.cislo_zavodu, z.runda, z.finale FROM zavody z "
        "WHERE z.vecer = ?1 AND z.runda >= 1 "
        "AND EXISTS (SELECT 1 FROM udalosti u WHERE u.zavod = z.id AND u.druh = 'konec') "
        "AND NOT EXISTS (SELECT 1 FROM zrusene_rozjizdky r WHERE r.vecer = ?1 "
        "  AND r.zaznam = z.zaznam AND r.cislo_zavodu = z.cislo_zavodu) "
        "ORDER BY coalesce(z.zaznam, ''), z.cislo_zavodu");
    dotaz.s(klic);
    std::vector<std::tuple<std::int64_t, OdjetaRozjizdka, std::optional<std::string>>> radky;
    while (dotaz.radek()) {
        const auto runda = static_cast<std::size_t>(dotaz.cislo(3) - 1);
        // The query lets in rounds from 1, so the subtraction above cannot wrap. A round beyond
        // the evening's rules is skipped: with 3 rounds, runda 4 gives index 3.
        if (runda >= rund) {
            continue;
        }
        OdjetaRozjizdka o{.runda = runda,
                          .zaznam = dotaz.text(1),
                          .cisloZavodu = static_cast<std::int32_t>(dotaz.cislo(2))};
        radky.emplace_back(dotaz.cislo(0), std::move(o),
                           dotaz.jeNull(4) ? std::nullopt : std::optional(dotaz.text(4)));
    }
    std::vector<OdjetaRozjizdka> odjete;
    for (auto& [id, o, finale] : radky) {
        o.vysledek = vysledekRozjizdky(databaze, id, finale);
        odjete.push_back(std::move(o));
    }
    return odjete;
}

// Each entrant by the name they last raced as in the evening.
std::map<std::int64_t, std::string> jmenaVecera(Databaze& databaze, const std::string& klic) {
    Prikaz dotaz = databaze.prikaz(
        "SELECT v.ucastnik, v.jmeno FROM vysledky v JOIN zavody z ON z.id = v.zavod "
        "WHERE z.vecer = ? AND v.ucastnik IS NOT NULL "
        "ORDER BY coalesce(z.zaznam, ''), z.cislo_zavodu");
    dotaz.s(klic);
    std::map<std::int64_t, std::string> jmena;
    while (dotaz.radek()) {
        // A later heat overwrites an earlier one, which leaves the last name.
        jmena[dotaz.cislo(0)] = dotaz.text(1);
    }
    return jmena;
}

std::vector<VysledekZHistorie> vysledekVecera(Databaze& databaze, Vecer vecer) {
    // The heats must be in place before odjeteRund and stavVecera look at the evening, as the
    // ranking is computed from them.
    vecer.odjete = odjeteVHistorii(databaze, vecer.klic, vecer.rundy.size());
    const StavVecera stav = stavVecera(vecer, odjeteRund(vecer));
    const std::map<std::int64_t, std::string> jmena = jmenaVecera(databaze, vecer.klic);
    std::vector<VysledekZHistorie> vysledek;
    for (const RadekVecera& r : stav.vysledek) {
        std::string jmeno;
        // The raced name comes first, then the entrant's name in the evening, and at last the id,
        // as in #12.
        if (const auto it = jmena.find(r.ucastnik); it != jmena.end()) {
            jmeno = it->second;
        } else if (const Ucastnik* u = ucastnik(vecer, r.ucastnik); u && !u->jmeno.empty()) {
            jmeno = u->jmeno;
        } else {
            jmeno = "#" + std::to_string(r.ucastnik);
        }
        vysledek.push_back({std::move(jmeno), r.poradi, false});
    }
    return vysledek;
}

}  // namespace

std::vector<std::vector<VysledekZHistorie>> veceryHistorie(Databaze& databaze, std::string& chyba) {
    Prikaz dotaz = databaze.prikaz(
        "SELECT e.klic, e.nazev, e.definice FROM vecery e "
        "ORDER BY e.datum, (SELECT min(coalesce(z.zacatek, '')) FROM zavody z "
        "WHERE z.vecer = e.klic), e.klic");
    std::vector<std::tuple<std::string, std::string, std::string>> vecery;
    while (dotaz.radek()) {
        vecery.emplace_back(dotaz.text(0), dotaz.text(1), dotaz.text(2));
    }
    std::vector<std::vector<VysledekZHistorie>> kola;
    for (const auto& [klic, nazev, definice] : vecery) {
        NactenyVecer nacteny = vecerZTextu(definice);
        if (!nacteny.vecer) {
            // Just the first failure is kept for the message, though further unreadable evenings
            // are left out too.
            if (chyba.empty()) {
                chyba = "Večer " + nazev + " (" + klic + "): " + nacteny.chyba;
            }
            continue;
        }
        // The column's key replaces whatever the text carried, because the heats and names are
        // looked up by it.
        nacteny.vecer->klic = klic;
        kola.push_back(vysledekVecera(databaze, std::move(*nacteny.vecer)));
    }
    return kola;
}

}  // namespace vorlenta
