/*
 * Works through the logs listed in vecery_k_doplneni and gives their races the heats found in the
 * settings lines. The list is read whole before the first transaction, then each log is filled in
 * and struck off together, so an interrupted run repeats only the log it was in.
 */
#include "veceryzezaznamu.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "databaze.h"
#include "radekzaznamu.h"
#include "rozjizdkavhistorii.h"
#include "transakce.h"

namespace vorlenta {

namespace {

// The heats of one log: the settings that begin a race of an evening carry its number.
std::int32_t doplnZaznam(Databaze& databaze, const std::string& cesta, const std::string& nazev) {
    std::ifstream soubor(cesta, std::ios::binary);
    // A log that cannot be opened gives no heats, and the caller still strikes it off the list.
    if (!soubor) {
        return 0;
    }
    RozjizdkyVHistorii rozjizdky(databaze);
    Prikaz zavod = databaze.prikaz(
        "SELECT id, coalesce(zacatek, '') FROM zavody WHERE zaznam = ? AND cislo_zavodu = ? "
        "AND vecer IS NULL");
    std::int32_t doplneno = 0;
    int verze = 1;
    std::string radek;
    for (std::size_t cislo = 1; std::getline(soubor, radek); ++cislo) {
        // The first line is parsed whatever it holds, because a version found there governs how
        // the later lines are read. The text search spares the parser the rest.
        if (cislo == 1 || radek.find("\"vecer\"") != std::string::npos) {
            const PrectenyRadek precteny = ctiRadekZaznamu(radek, cislo, verze);
            if (precteny.verze) {
                verze = *precteny.verze;
            }
            const auto& u = precteny.udalost;
            if (!u || u->druh != DruhUdalosti::nastaveni || !u->zavod.rozjizdka ||
                !u->cisloZavodu) {
                continue;
            }
            // A race that already has an evening gives no row here, so it is neither rewritten nor
            // counted.
            zavod.s(nazev, *u->cisloZavodu);
            if (zavod.radek()) {
                const std::int64_t id = zavod.cislo(0);
                const std::string zacatek = zavod.text(1);
                // The id and start are copied out first, as the statement lets go of its row
                // before the heat is written.
                zavod.s();
                rozjizdky.zapis(id, zacatek, *u->zavod.rozjizdka);
                ++doplneno;
            }
        }
    }
    return doplneno;
}

}  // namespace

std::int32_t doplnVecery(Databaze& databaze, const std::string& slozka) {
    std::vector<std::string> zaznamy;
    Prikaz dotaz = databaze.prikaz("SELECT zaznam FROM vecery_k_doplneni ORDER BY zaznam");
    while (dotaz.radek()) {
        zaznamy.push_back(dotaz.text(0));
    }
    std::int32_t doplneno = 0;
    for (const std::string& nazev : zaznamy) {
        Transakce transakce(databaze);
        // Only a plain file name: the history's text never leads out of the folder.
        if (std::filesystem::path(nazev).filename().string() == nazev) {
            doplneno +=
                doplnZaznam(databaze, (std::filesystem::path(slozka) / nazev).string(), nazev);
        }
        databaze.prikaz("DELETE FROM vecery_k_doplneni WHERE zaznam = ?").s(nazev).proved();
        transakce.potvrd();
    }
    return doplneno;
}

}  // namespace vorlenta
