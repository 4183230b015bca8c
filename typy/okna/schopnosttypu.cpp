#include "schopnosttypu.h"

#include "rizenizavodu.h"
#include "volbytypu.h"
#include "zdrojeschopnosti.h"

namespace vorlenta {

SchopnostTypu::SchopnostTypu(const ZdrojeSchopnosti& zdroje)
    : typy_(
          {zdroje.rizeni.prenos(), zdroje.nabidka, zdroje.dialogy, zdroje.oznameni, zdroje.okno}) {}

// The length is there only for the kinds against the clock.
void SchopnostTypu::pripravZavod(PripravaZavodu& priprava) {
    priprava.zavod.typ = VolbyTypu::typ();
    priprava.zavod.delkaMs = priprava.zavod.casovy() ? VolbyTypu::delkaMs() : 0;
}

void SchopnostTypu::poKonciZavodu() {
    typy_.poKonciZavodu();
}

}  // namespace vorlenta
