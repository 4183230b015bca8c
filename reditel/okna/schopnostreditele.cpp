#include "schopnostreditele.h"

#include "strankareditele.h"
#include "volbyreditele.h"
#include "zdrojeschopnosti.h"

namespace vorlenta {

SchopnostReditele::SchopnostReditele(const ZdrojeSchopnosti& zdroje)
    : reditel_({zdroje.rizeni, zdroje.tabule, zdroje.nabidka, zdroje.okno, zdroje.oznameni}) {}

// The shortest lap and the jump start hold from the next start, so nothing follows OK.
std::vector<StrankaMoznosti*> SchopnostReditele::strankyMoznosti() {
    return {new StrankaReditele};
}

void SchopnostReditele::pripravZavod(PripravaZavodu& priprava) {
    priprava.zavod.nejkratsiKoloMs = VolbyReditele::nejkratsiKoloMs();
    priprava.zavod.ulityStart = VolbyReditele::reakceNaUlityStart();
    priprava.zavod.penalizaceUlitehoStartuS = VolbyReditele::penalizaceUlitehoStartuS();
}

}  // namespace vorlenta
