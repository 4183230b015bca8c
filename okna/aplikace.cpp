#include "aplikace.h"

#include <QDialog>
#include <QDir>
#include <QThread>
#include <QTimer>

#include "hlavniokno.h"
#include "hodinyprogramu.h"
#include "jedinyprogram.h"
#include "nahodnezpozdeni.h"
#include "qtcasovace.h"
#include "qtdialogy.h"
#include "schopnostiprogramu.h"
#include "signalyukonceni.h"
#include "slozkyprogramu.h"
#include "systemovausporaenergie.h"
#include "systemovyprohlizec.h"
#include "zdroje.h"

using namespace vorlenta;

namespace {

// Rounds of closing the boxes above the window before it goes regardless.
constexpr int NEJVIC_POKUSU_UKONCENI = 200;
constexpr int PAUZA_UKONCENI_MS = 10;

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
    // Runs before the members and the QApplication base are destroyed, so the window's destructor
    // still has a live application.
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
    // The installation's check only looks and ends: it may run beside the program.
    if (!zavislosti.volby.kontrolaInstalace && !zaberSlozku(zavislosti)) {
        return false;
    }
    hlavniOkno_ = new CHlavniOkno(std::move(zavislosti));
    if (jediny_) {
        connect(jediny_.get(), &JedinyProgram::vyzva, hlavniOkno_, &CHlavniOkno::predstup);
    }
    signaly_ = std::make_unique<SignalyUkonceni>();
    connect(signaly_.get(), &SignalyUkonceni::ukonceni, this, [this] {
        if (pokusyUkonceni_ == 0) {
            ukonciRadne();
        }
    });
    hlavniOkno_->show();
    return true;
}

bool CAplikace::zaberSlozku(ZavislostiOkna& zavislosti) {
    jediny_ = std::make_unique<JedinyProgram>(SlozkyProgramu::vychozi().data);
    if (jediny_->zaber()) {
        return true;
    }
    zavislosti.dialogy->zprava(
        QStringLiteral("Program Vorlenta už běží se stejnými daty (%1): přepněte se do něj. Druhý "
                       "program by zapisoval do stejné historie závodů a stejných záznamů závodů.")
            .arg(QDir::toNativeSeparators(jediny_->slozka())),
        QStringLiteral("Informace"), Ikona::informace);
    jediny_.reset();
    return false;
}

// A signal ends the program as "Konec" does, from the event loop's own level: a box open above
// the window is answered as by its Escape first (a marshal's question then gets "Ne"), so that
// what asked it returns before the window goes, with the race log, the results and the history
// closed as after any close. A nested loop that no box ends is left with every other one, and
// the window goes with the application (ExitInstance), closing the same.
void CAplikace::ukonciRadne() {
    ++pokusyUkonceni_;
    if (QThread::currentThread()->loopLevel() > 1) {
        if (pokusyUkonceni_ >= NEJVIC_POKUSU_UKONCENI) {
            exit(0);
            return;
        }
        if (QWidget* box =
                activePopupWidget() != nullptr ? activePopupWidget() : activeModalWidget()) {
            if (auto* dialog = qobject_cast<QDialog*>(box)) {
                dialog->reject();
            } else {
                box->close();
            }
        }
        QTimer::singleShot(PAUZA_UKONCENI_MS, this, &CAplikace::ukonciRadne);
        return;
    }
    if (hlavniOkno_) {
        hlavniOkno_->close();
    }
    quit();
}

int CAplikace::ExitInstance() {
    // Null after the window was closed, and deleting null does nothing, so a repeated call is
    // harmless.
    delete hlavniOkno_.data();
    return 0;
}

CHlavniOkno* CAplikace::hlavniOkno() const {
    return hlavniOkno_.data();
}
