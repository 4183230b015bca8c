/*
 * Reads the results of a championship's rounds and its racers' names from the club's database and
 * hands them to spoctiStav. spoctiSerial asks the source for the rounds in the definition's order,
 * then looks up just the racers found in them.
 */
#include "vysledkyzhistorie.h"

#include "databaze.h"
#include "koloserialu.h"

namespace vorlenta {

ZavodSerialu VysledkyZavoduHistorie::vysledkyKola(const KoloSerialu& kolo) {
    // One statement serves every race of the round, bound anew for each key. IS matches like = but
    // also NULL with NULL, which nullif can make of the bound zaznam. A merged entry counts as the
    // racer in sloucen_do.
    Prikaz radky = databaze_.prikaz(
        "SELECT (SELECT coalesce(r.sloucen_do, r.id) FROM zavodnici r WHERE r.id = v.zavodnik), "
        "v.poradi, v.diskvalifikovan, v.v_cili, v.nejlepsi_kolo_ms, z.typ = 'Kvalifikace' "
        "FROM zavody z JOIN vysledky v ON v.zavod = z.id "
        "WHERE z.zaznam IS nullif(?, '') AND z.cislo_zavodu = ? AND v.zavodnik IS NOT NULL "
        "ORDER BY v.kanal");
    std::vector<ZavodKola> zavody;
    for (const KlicZavodu& klic : kolo.zavody) {
        ZavodKola zavod;
        radky.s(klic.zaznam, klic.cislo);
        while (radky.radek()) {
            zavod.kvalifikace = radky.cislo(5) != 0;
            zavod.vysledky.push_back({radky.cislo(0), radky.volitelne(1), radky.cislo(2) != 0,
                                      radky.cislo(3) != 0, radky.volitelne(4)});
        }
        zavody.push_back(std::move(zavod));
    }
    // Qualified because the method of the same name hides the free function that scores the races.
    return vorlenta::vysledkyKola(zavody);
}

std::map<std::int64_t, JezdecSerialu> jezdciSoupisky(Databaze& databaze,
                                                     const std::vector<ZavodSerialu>& kola) {
    Prikaz dotaz = databaze.prikaz("SELECT jmeno, tym FROM zavodnici WHERE id = ?");
    std::map<std::int64_t, JezdecSerialu> jezdci;
    for (const ZavodSerialu& kolo : kola) {
        for (const VysledekVSerialu& v : kolo.vysledky) {
            if (jezdci.contains(v.jezdec)) {
                continue;
            }
            dotaz.s(v.jezdec);
            // A racer gone from the roster gets an empty entry, which also stops a second lookup.
            jezdci[v.jezdec] =
                dotaz.radek() ? JezdecSerialu{dotaz.text(0), dotaz.text(1)} : JezdecSerialu{};
        }
    }
    return jezdci;
}

StavSerialu spoctiSerial(Databaze& databaze, const DefiniceSerialu& definice,
                         ZdrojVysledkuKol& zdroj) {
    std::vector<ZavodSerialu> kola;
    for (const KoloSerialu& kolo : definice.kola) {
        kola.push_back(zdroj.vysledkyKola(kolo));
    }
    auto jezdci = jezdciSoupisky(databaze, kola);
    return spoctiStav(definice, std::move(kola), std::move(jezdci));
}

}  // namespace vorlenta
