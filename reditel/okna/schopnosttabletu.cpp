#include "schopnosttabletu.h"

#include "oznameni.h"
#include "strankatabletu.h"
#include "trasareditele.h"
#include "zdrojeschopnosti.h"
#include "zivevysledky.h"

namespace vorlenta {

SchopnostTabletu::SchopnostTabletu(const ZdrojeSchopnosti& zdroje, ZiveVysledky& zive)
    : tablet_(zdroje.rizeni), zive_(zive), oznameni_(zdroje.oznameni) {
    zive_.pridejTrasu(tablet_.trasa());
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
    const bool zapnuto = tablet_.nastaveni().zapnuto;
    tablet_.pouzij(n);
    if (n.zapnuto && !zapnuto && !zive_.bezi()) {
        oznameni_.oznam(QStringLiteral("Stránka ředitele na tabletu běží na serveru živých "
                                       "výsledků. Zapněte je na stránce „Živé výsledky“."),
                        QStringLiteral("Ředitel na tabletu"), Ikona::informace);
    }
}

}  // namespace vorlenta
