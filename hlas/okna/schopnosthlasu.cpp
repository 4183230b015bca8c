/*
 * Connects the voice service to the main window: the constructor passes it the sources it needs
 * and a cache folder of its own, and both spust and poMoznostech make it load the options.
 */
#include "schopnosthlasu.h"

#include "rizenizavodu.h"
#include "strankahlasu.h"
#include "zdrojeschopnosti.h"

namespace vorlenta {

SchopnostHlasu::SchopnostHlasu(const ZdrojeSchopnosti& zdroje)
    : nastaveni_(zdroje.nastaveni),
      zapnutoProBeh_(zdroje.volby.hlas),
      hlas_(zdroje.rizeni.prenos(), zdroje.zvuky, zdroje.oznameni, zdroje.volby.hlas,
            zdroje.slozky.cache + QStringLiteral("/hlas")) {}

std::vector<StrankaMoznosti*> SchopnostHlasu::strankyMoznosti() {
    // A new page without a parent on each call.
    return {new StrankaHlasu(nastaveni_, zapnutoProBeh_)};
}

void SchopnostHlasu::poMoznostech() {
    hlas_.nactiMoznosti();
}

// The notice of a missing speech engine belongs over the window.
void SchopnostHlasu::spust() {
    hlas_.nactiMoznosti();
}

}  // namespace vorlenta
