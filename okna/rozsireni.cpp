#include "rozsireni.h"

#include "dialogmoznosti.h"
#include "dialogy.h"
#include "sluzbahlasu.h"
#include "strankahlasu.h"
#include "strankamoznosti.h"

namespace vorlenta {

Rozsireni::Rozsireni(Zdroje zdroje, QObject* rodic) : QObject(rodic), zdroje_(zdroje) {
    hlas_ = std::make_unique<SluzbaHlasu>(zdroje_.prenos, zdroje_.zvuky, zdroje_.dialogy,
                                          zdroje_.volby.hlas);
    pridejMoznosti([this] { return new StrankaHlasu(zdroje_.nastaveni, zdroje_.volby.hlas); },
                   [this] { hlas_->nactiMoznosti(); });
}

Rozsireni::~Rozsireni() = default;

void Rozsireni::pridejMoznosti(std::function<StrankaMoznosti*()> stranka,
                               std::function<void()> poZmene) {
    stranky_.push_back(std::move(stranka));
    poZmene_.push_back(std::move(poZmene));
}

void Rozsireni::OnDalsiMoznosti() {
    DialogMoznosti dialog(&zdroje_.okno);
    for (const auto& stranka : stranky_) {
        dialog.pridejStranku(stranka());
    }
    if (zdroje_.dialogy.spustDialog(dialog) != QDialog::Accepted) {
        return;
    }
    for (const auto& poZmene : poZmene_) {
        if (poZmene) {
            poZmene();
        }
    }
}

}  // namespace vorlenta
