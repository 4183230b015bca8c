/*
 * Fills the history from race logs and tells which logs of a folder it still lacks. A log goes
 * through the player, which hands each snapshot to ObnovaZaznamu; there it becomes a history input
 * for the one writer kept for the whole log. The writer is closed and only then is the transaction
 * confirmed. The table zaznamy links this to the search for missing logs, which passes over those
 * marked there as whole or left out.
 */
#include "obnovahistorie.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <system_error>

#include "caszaznamu.h"
#include "databaze.h"
#include "deskriptor.h"
#include "prehravanizaznamu.h"
#include "transakce.h"
#include "vstuphistorie.h"
#include "zapisovachistorie.h"

namespace vorlenta {

namespace {

namespace fs = std::filesystem;

// The log's races as the running program's feed gave them out: the replay yields the same
// snapshots, and the history takes each through the same builder as the program's service.
class ObnovaZaznamu {
  public:
    ObnovaZaznamu(Databaze& databaze, const std::string& cesta)
        : databaze_(databaze), cesta_(cesta) {}

    // The writer is made at the first snapshot, because the description of the log takes the time
    // of the event that came with it. Later snapshots use the same writer, which compares them
    // with what it has.
    void poSnimku(const SnimekZavodu& snimek, const Udalost& udalost,
                  const PrehravacZaznamu& prehravac) {
        if (!zapisovac_) {
            zapisovac_.emplace(databaze_, zaznamHistorie(cesta_, udalost.t),
                               ZapisovacHistorie::Rezim::obnova);
        }
        const VstupHistorie vstup = vstupHistorie(snimek, prehravac.nastaveni());
        if (zapisovac_->zmeni(vstup)) {
            zapisovac_->zapis(vstup);
        }
    }

    // A log that gave no snapshot has no writer yet; it gets one with time 0, so that pridejZaznam
    // can close it and read its counts all the same.
    ZapisovacHistorie& zapisovac() {
        if (!zapisovac_) {
            zapisovac_.emplace(databaze_, zaznamHistorie(cesta_, 0),
                               ZapisovacHistorie::Rezim::obnova);
        }
        return *zapisovac_;
    }

  private:
    Databaze& databaze_;
    std::string cesta_;
    std::optional<ZapisovacHistorie> zapisovac_;
};

}  // namespace

// Read as it is replayed: a log of a long day is never held in memory, and a read that fails
// half way stops the replay, whose transaction then adds nothing.
VysledekObnovy pridejZaznam(Databaze& databaze, const std::string& cesta) {
    std::ifstream text(cestaSouboru(cesta), std::ios::binary);
    if (!text) {
        return {.chyba =
                    "Záznam závodu " + cesta + " nelze otevřít: " + std::strerror(errno) + '.'};
    }
    return pridejZaznam(databaze, cesta, text);
}

VysledekObnovy pridejZaznam(Databaze& databaze, const std::string& cesta, std::istream& text) {
    // Declared before the owner of the writer, so it is destroyed after it: locals go in reverse
    // order.
    Transakce transakce(databaze);
    ObnovaZaznamu obnova(databaze, cesta);
    PrehravacZaznamu prehravac;
    SledovaniPrehravani sledovani;
    sledovani.snimek = [&obnova](const SnimekZavodu& snimek, const Udalost& udalost,
                                 const PrehravacZaznamu& stav) {
        obnova.poSnimku(snimek, udalost, stav);
    };
    const KonecPrehravani konec = prehrajZaznam(text, prehravac, sledovani);
    if (konec.chyba) {
        return {.chyba = konec.chyba->zprava};
    }
    ZapisovacHistorie& zapisovac = obnova.zapisovac();
    // Closed before the confirmation, so that anything written while closing belongs to the same
    // transaction.
    zapisovac.uzavri();
    transakce.potvrd();
    return {.pridano = zapisovac.pridano(),
            .preskoceno = zapisovac.preskoceno(),
            .useknuto = konec.useknuto};
}

std::vector<std::string> chybejiciZaznamy(Databaze& databaze, const std::string& slozka) {
    std::set<std::string> znamy;
    // A log that has a row but neither flag set still counts as missing.
    Prikaz dotaz = databaze.prikaz("SELECT nazev FROM zaznamy WHERE uplny = 1 OR vynechan = 1");
    while (dotaz.radek()) {
        znamy.insert(dotaz.text(0));
    }
    std::vector<std::string> chybejici;
    std::error_code chyba;
    // With an error code given, a folder that cannot be opened yields an empty walk and so an
    // empty list, not an exception.
    for (const auto& polozka : fs::directory_iterator(slozka, chyba)) {
        const std::string nazev = polozka.path().filename().string();
        if (nazev.starts_with("zavod-") && nazev.ends_with(".jsonl") && !znamy.contains(nazev) &&
            polozka.is_regular_file(chyba)) {
            chybejici.push_back(polozka.path().string());
        }
    }
    std::sort(chybejici.begin(), chybejici.end());
    return chybejici;
}

void vynechejZaznamy(Databaze& databaze, const std::vector<std::string>& cesty) {
    Transakce transakce(databaze);
    // Marked by file name without the folder, as chybejiciZaznamy compares them. A log already in
    // the table keeps its `uplny`.
    Prikaz vynechej = databaze.prikaz(
        "INSERT INTO zaznamy (nazev, vynechan) VALUES (?, 1) "
        "ON CONFLICT (nazev) DO UPDATE SET vynechan = 1");
    for (const std::string& cesta : cesty) {
        vynechej.s(fs::path(cesta).filename().string()).proved();
    }
    transakce.potvrd();
}

}  // namespace vorlenta
