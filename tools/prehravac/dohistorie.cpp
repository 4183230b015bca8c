/*
 * Adds logs to the race history: the database is opened once, the logs then go through
 * pridejZaznam one by one, and the exit code sums up the run.
 */
#include "dohistorie.h"

#include <filesystem>

#include "chybahistorie.h"
#include "obnovahistorie.h"
#include "prehravani.h"
#include "souborhistorie.h"

namespace vorlenta {

int pridejDoHistorie(const VolbyPrehravace& volby, std::ostream& vystup, std::ostream& chyby) {
    // The caller must have checked that doHistorie is set; dereferencing an empty optional is
    // undefined.
    const std::string& soubor = *volby.doHistorie;
    OtevrenaHistorie historie = otevriHistorii(soubor);
    // A file set aside is only reported; the run goes on as long as there is a database.
    if (!historie.odlozena.empty()) {
        chyby << "Soubor historie závodů " << soubor << " byl poškozený: je odložen jako "
              << historie.odlozena << " a historie začíná znovu.\n";
    }
    if (!historie.databaze) {
        chyby << "Do historie závodů " << soubor << " nelze zapisovat: " << duvodChyby(historie.kod)
              << ".\n";
        return CHYBA_ZAZNAMU;
    }
    int kod = PREHRANO;
    for (const std::string& cesta : volby.zaznamy) {
        const std::string nazev = std::filesystem::path(cesta).filename().string();
        try {
            const VysledekObnovy vysledek = pridejZaznam(*historie.databaze, cesta);
            if (!vysledek.chyba.empty()) {
                chyby << vysledek.chyba << '\n' << nazev << ": nic nepřidáno.\n";
                // One bad log does not stop the others, and kod is never set back, so a later
                // success cannot hide it.
                kod = CHYBA_ZAZNAMU;
                continue;
            }
            if (!vysledek.useknuto.empty()) {
                chyby << nazev << ": " << vysledek.useknuto << '\n';
            }
            vystup << nazev << ": přidáno závodů " << vysledek.pridano << ", již v historii "
                   << vysledek.preskoceno << '\n';
        } catch (const ChybaHistorie& chyba) {
            // A failure of the history itself ends the run, leaving the remaining logs untried.
            chyby << "Do historie závodů " << soubor
                  << " nelze zapisovat: " << duvodChyby(chyba.kod()) << ".\n";
            return CHYBA_ZAZNAMU;
        }
    }
    return kod;
}

}  // namespace vorlenta
