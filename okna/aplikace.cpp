#include "aplikace.h"

#include "hlavniokno.h"
#include "hodinyprogramu.h"
#include "nahodnezpozdeni.h"
#include "qtcasovace.h"
#include "qtdialogy.h"
#include "schopnostiprogramu.h"
#include "systemovausporaenergie.h"
#include "systemovyprohlizec.h"
#include "zdroje.h"

using namespace vorlenta;

namespace {

// The given service, or the real one when none was given.
template <typename Vychozi, typename Rozhrani>
void doplnSluzbu(std::unique_ptr<Rozhrani>& sluzba) {
    if (!sluzba) {
        sluzba = std::make_unique<Vychozi>();
    }
}

}  // namespace

CAplikace::CAplikace(int& argc, char** argv) : QApplication(argc, argv) {
    setWindowIcon(ikona101());
}

CAplikace::~CAplikace() {
    ExitInstance();
}

void CAplikace::doplnSluzby(ZavislostiOkna& zavislosti) {
    doplnSluzbu<QtDialogy>(zavislosti.dialogy);
    doplnSluzbu<SystemovaUsporaEnergie>(zavislosti.uspora);
    doplnSluzbu<SystemovyProhlizec>(zavislosti.prohlizec);
    doplnSluzbu<QtCasovace>(zavislosti.casovace);
    doplnSluzbu<HodinyProgramu>(zavislosti.hodiny);
    doplnSluzbu<NahodneZpozdeni>(zavislosti.zpozdeni);
    if (!zavislosti.schopnosti) {
        zavislosti.schopnosti = schopnostiProgramu();
    }
}

bool CAplikace::InitInstance(ZavislostiOkna zavislosti) {
    doplnSluzby(zavislosti);
    hlavniOkno_ = new CHlavniOkno(std::move(zavislosti));
    hlavniOkno_->show();
    return true;
}

int CAplikace::ExitInstance() {
    delete hlavniOkno_.data();
    return 0;
}

CHlavniOkno* CAplikace::hlavniOkno() const {
    return hlavniOkno_.data();
}
