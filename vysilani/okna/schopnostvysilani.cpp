#include "schopnostvysilani.h"

#include "rizenizavodu.h"
#include "strankavysilani.h"
#include "zdrojeschopnosti.h"

namespace vorlenta {

SchopnostVysilani::SchopnostVysilani(const ZdrojeSchopnosti& zdroje)
    : vysilani_(zdroje.rizeni.prenos(), zdroje.oznameni) {}

std::vector<StrankaMoznosti*> SchopnostVysilani::strankyMoznosti() {
    return {new StrankaVysilani(vysilani_)};
}

void SchopnostVysilani::poMoznostech() {
    vysilani_.poZmene();
}

// Options that cannot be used are said over the window.
void SchopnostVysilani::spust() {
    vysilani_.spust();
}

void SchopnostVysilani::zastav() {
    vysilani_.zastav();
}

}  // namespace vorlenta
