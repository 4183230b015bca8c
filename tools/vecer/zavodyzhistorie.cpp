/*
 * Reads the stored results of several races with two prepared queries run once per id, one to
 * prove that the race exists and one to fetch its rows.
 */
#include "zavodyzhistorie.h"

#include "databaze.h"

namespace vorlenta {

std::optional<std::vector<std::vector<VysledekZHistorie>>> vysledkyZavodu(
    Databaze& databaze, const std::vector<std::int64_t>& zavody, std::int64_t& chybi) {
    Prikaz zavod = databaze.prikaz("SELECT count(*) FROM zavody WHERE id = ?");
    Prikaz radky = databaze.prikaz(
        "SELECT jmeno, poradi, diskvalifikovan FROM vysledky WHERE zavod = ? ORDER BY kanal");
    std::vector<std::vector<VysledekZHistorie>> vysledky;
    for (const std::int64_t id : zavody) {
        zavod.s(id);
        // The count tells an unknown race, which ends the whole call, from a known race without
        // result rows, which gives an empty inner vector.
        if (!zavod.radek() || zavod.cislo(0) == 0) {
            chybi = id;
            return std::nullopt;
        }
        std::vector<VysledekZHistorie>& vysledek = vysledky.emplace_back();
        radky.s(id);
        while (radky.radek()) {
            vysledek.push_back({radky.text(0), radky.volitelne(1), radky.cislo(2) != 0});
        }
    }
    return vysledky;
}

}  // namespace vorlenta
