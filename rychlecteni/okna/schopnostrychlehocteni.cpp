/*
 * Ties the option to the race controller: each value goes on to nastavRychleCteni().
 */
#include "schopnostrychlehocteni.h"

#include "rizenizavodu.h"
#include "strankarychlehocteni.h"
#include "zdrojeschopnosti.h"

namespace vorlenta {

// The lambda holds a reference to rizeni, which must stay alive as long as poMoznostech() may be
// called.
SchopnostRychlehoCteni::SchopnostRychlehoCteni(const ZdrojeSchopnosti& zdroje)
    : rychleCteni_(zdroje.volby.rychleCteni,
                   [&rizeni = zdroje.rizeni](bool rychle) { rizeni.nastavRychleCteni(rychle); }) {}

std::vector<StrankaMoznosti*> SchopnostRychlehoCteni::strankyMoznosti() {
    return {new StrankaRychlehoCteni(rychleCteni_.zPrikazoveRadky())};
}

void SchopnostRychlehoCteni::poMoznostech() {
    rychleCteni_.poZmene();
}

}  // namespace vorlenta
