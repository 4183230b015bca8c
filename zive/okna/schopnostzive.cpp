#include "schopnostzive.h"

#include "adresypocitace.h"
#include "rizenizavodu.h"
#include "strankazive.h"
#include "zdrojeschopnosti.h"

namespace vorlenta {

SchopnostZive::SchopnostZive(const ZdrojeSchopnosti& zdroje)
    : zive_(zdroje.rizeni.prenos(), zdroje.oznameni, zdroje.volby.zive) {}

SchopnostZive::~SchopnostZive() = default;

std::vector<StrankaMoznosti*> SchopnostZive::strankyMoznosti() {
    return {new StrankaZive(zive_, adresyPocitace())};
}

void SchopnostZive::poMoznostech() {
    zive_.poZmene();
}

// A port it cannot listen on is said over the window.
void SchopnostZive::spust() {
    zive_.spust();
}

void SchopnostZive::zastav() {
    zive_.zastav();
}

}  // namespace vorlenta
