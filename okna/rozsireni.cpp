#include "rozsireni.h"

#include "dialogmoznosti.h"
#include "dialogy.h"
#include "strankamoznosti.h"
#include "strankarychlehocteni.h"

namespace vorlenta {

Rozsireni::Rozsireni(Zdroje zdroje, QObject* rodic)
    : QObject(rodic), zdroje_(zdroje), rychleCteni_(zdroje_.volby.rychleCteni, zdroje_.rezimCteni) {
    pridejMoznosti([this] { return new StrankaRychlehoCteni(rychleCteni_.zPrikazoveRadky()); },
                   [this] { rychleCteni_.poZmene(); });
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
