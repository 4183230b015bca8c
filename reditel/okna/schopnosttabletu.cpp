/*
 * Ties the director's tablet page to the main window. The constructor adds the page's route to the
 * live results' server and supplies the callback that starts the next heat, which returns nothing
 * on success and otherwise the text of the refusal. Both spust() and poMoznostech() load the saved
 * settings and apply them through pouzij().
 */
#include "schopnosttabletu.h"

#include <QAction>

#include "nabidkaokna.h"
#include "oznameni.h"
#include "prikazy.h"
#include "rizenizavodu.h"
#include "strankatabletu.h"
#include "trasareditele.h"
#include "zdrojeschopnosti.h"
#include "zivevysledky.h"

namespace vorlenta {

SchopnostTabletu::SchopnostTabletu(const ZdrojeSchopnosti& zdroje, ZiveVysledky& zive)
    : tablet_(zdroje.rizeni), zive_(zive), oznameni_(zdroje.oznameni) {
    zive_.pridejTrasu(tablet_.trasa());
    // The club evening's own command, found when asked for: the evening adds it after this.
    tablet_.nastavDalsiRozjizdku([&rizeni = zdroje.rizeni,
                                  &nabidka = zdroje.nabidka]() -> std::optional<std::string> {
        QAction* akce = nabidka.akce(PRIKAZ_DALSI_ROZJIZDKA);
        if (akce == nullptr || !akce->isEnabled()) {
            return "Klubový večer tu další rozjížďku nenabízí.";
        }
        // trigger() returns no result, so the race number tells it: if it was 4 and is still 4, no
        // new race began. This needs the command to update the snapshot before trigger() returns.
        const std::int32_t predtim = rizeni.snimek()->cisloZavodu;
        akce->trigger();
        if (rizeni.snimek()->cisloZavodu == predtim) {
            return "Další rozjížďka teď začít nemůže: závod ještě běží, nebo večer žádnou další "
                   "nemá.";
        }
        return std::nullopt;
    });
}

std::vector<StrankaMoznosti*> SchopnostTabletu::strankyMoznosti() {
    return {new StrankaTabletu(tablet_, zive_)};
}

void SchopnostTabletu::poMoznostech() {
    pouzij();
}

void SchopnostTabletu::spust() {
    pouzij();
}

// The page is part of the live results' server: turned on without it, it says so.
void SchopnostTabletu::pouzij() {
    const NastaveniTabletu n = NastaveniTabletu::nacti();
    // Has to be read before the new settings are applied: the notice belongs to the change from
    // off to on.
    const bool zapnuto = tablet_.nastaveni().zapnuto;
    tablet_.pouzij(n);
    if (n.zapnuto && !zapnuto && !zive_.bezi()) {
        oznameni_.oznam(QStringLiteral("Stránka ředitele na tabletu běží na serveru živých "
                                       "výsledků. Zapněte je na stránce „Živé výsledky“."),
                        QStringLiteral("Ředitel na tabletu"), Ikona::informace);
    }
}

}  // namespace vorlenta
