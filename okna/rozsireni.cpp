/*
 * Builds the added capabilities and ties them to the menu commands. The constructor registers a
 * page maker and a follow-up for each page of options; OnDalsiMoznosti() makes the pages, runs the
 * dialog and, after OK, calls the follow-ups in the same order. The history window is made on
 * demand and refreshed from the history service.
 */
#include "rozsireni.h"

#include <QTimer>

#include "adresypocitace.h"
#include "dialogmoznosti.h"
#include "dialogy.h"
#include "oknohistorie.h"
#include "sluzbahistorie.h"
#include "sluzbahlasu.h"
#include "souborzaznamu.h"
#include "strankahlasu.h"
#include "strankamoznosti.h"
#include "strankareditele.h"
#include "strankarychlehocteni.h"
#include "strankazive.h"
#include "zivevysledky.h"

namespace vorlenta {

// zdroje_ is declared before the capabilities, so it is filled when their initialisers read it.
// rychleCteni_ calls rezimCteni from its own constructor, so that function must already work here.
Rozsireni::Rozsireni(Zdroje zdroje, QObject* rodic)
    : QObject(rodic),
      zdroje_(zdroje),
      zive_(std::make_unique<ZiveVysledky>(zdroje_.prenos, zdroje_.dialogy, zdroje_.volby.zive)),
      historie_(std::make_unique<SluzbaHistorie>(SluzbaHistorie::Zdroje{
          zdroje.prenos, zdroje.nastaveni, zdroje.dialogy, SluzbaHistorie::vychoziSoubor(),
          SouborZaznamu::vychoziSlozka(), zdroje.cestaZaznamu})),
      rychleCteni_(zdroje_.volby.rychleCteni, zdroje_.rezimCteni),
      hlas_(std::make_unique<SluzbaHlasu>(zdroje_.prenos, zdroje_.zvuky, zdroje_.dialogy,
                                          zdroje_.volby.hlas)) {
    // These lambdas capture this and run later, on each opening of the dialog or after OK; the
    // order of the calls is the order of the pages.
    pridejMoznosti([this] { return new StrankaZive(*zive_, adresyPocitace()); },
                   [this] { zive_->poZmene(); });
    pridejMoznosti([this] { return new StrankaRychlehoCteni(rychleCteni_.zPrikazoveRadky()); },
                   [this] { rychleCteni_.poZmene(); });
    pridejMoznosti([this] { return new StrankaHlasu(zdroje_.nastaveni, zdroje_.volby.hlas); },
                   [this] { hlas_->nactiMoznosti(); });
    // The race director's shortest lap; it holds from the next start, so nothing follows OK.
    pridejMoznosti([] { return new StrankaReditele; }, {});
    // Once the window is up: the offer's question needs its owner.
    QTimer::singleShot(0, historie_.get(), &SluzbaHistorie::nabidniChybejici);
}

// Defined here, where the types held by unique_ptr are complete; the header only declares them.
Rozsireni::~Rozsireni() = default;

void Rozsireni::pridejMoznosti(std::function<StrankaMoznosti*()> stranka,
                               std::function<void()> poZmene) {
    stranky_.push_back(std::move(stranka));
    poZmene_.push_back(std::move(poZmene));
}

void Rozsireni::OnHistorieZavodu() {
    // The window deletes itself when closed and the QPointer then turns null, so the next command
    // makes a new one.
    if (!oknoHistorie_) {
        oknoHistorie_ = new OknoHistorie(historie_->soubor(), zdroje_.dialogy, &zdroje_.okno);
        oknoHistorie_->setAttribute(Qt::WA_DeleteOnClose);
        connect(historie_.get(), &SluzbaHistorie::historieDoplnena, oknoHistorie_,
                &OknoHistorie::nacti);
    } else {
        oknoHistorie_->nacti();
    }
    oknoHistorie_->show();
    oknoHistorie_->raise();
    oknoHistorie_->activateWindow();
}

QString Rozsireni::doplnekTitulku() const {
    return historie_->doplnekTitulku();
}

void Rozsireni::OnDalsiMoznosti() {
    DialogMoznosti dialog(&zdroje_.okno);
    for (const auto& stranka : stranky_) {
        dialog.pridejStranku(stranka());
    }
    // Without OK no capability is told anything.
    if (zdroje_.dialogy.spustDialog(dialog) != QDialog::Accepted) {
        return;
    }
    for (const auto& poZmene : poZmene_) {
        // An empty function marks a page with no follow-up; calling it would throw.
        if (poZmene) {
            poZmene();
        }
    }
}

}  // namespace vorlenta
