/*
 * Ties the race history to the main window: a menu item opens the history window, and starting,
 * stopping and the title's addition are passed on to SluzbaHistorie. One window exists at a time;
 * closing it deletes it, and the next request builds another and applies the stored additions to
 * it.
 */
#include "schopnosthistorie.h"

#include "nabidkaokna.h"
#include "oknohistorie.h"
#include "predoknem.h"
#include "prikazy.h"
#include "rizenizavodu.h"
#include "zdrojeschopnosti.h"

namespace vorlenta {

// The log's path goes in as a function because the service asks for it only at the first snapshot
// with a race number.
SchopnostHistorie::SchopnostHistorie(const ZdrojeSchopnosti& zdroje)
    : dialogy_(zdroje.dialogy),
      oznameni_(zdroje.oznameni),
      okno_(zdroje.okno),
      historie_({.prenos = zdroje.rizeni.prenos(),
                 .nastaveni = zdroje.rizeni.kopieNastaveni(),
                 .oznameni = zdroje.oznameni,
                 .soubor = SluzbaHistorie::souborVeSlozce(zdroje.slozky.data),
                 .slozkaZaznamu = zdroje.slozky.zaznamy,
                 .cestaZaznamu = [&rizeni = zdroje.rizeni] { return rizeni.cestaZaznamu(); }}) {
    zdroje.nabidka.pridejPolozku(MistoNabidky::soubor, QStringLiteral("&Historie závodů ..."),
                                 PRIKAZ_HISTORIE_ZAVODU, [this] { OnHistorieZavodu(); });
}

// The offer's question needs the window as its owner.
void SchopnostHistorie::spust() {
    historie_.nabidniChybejici();
}

void SchopnostHistorie::zastav() {
    historie_.zastav();
}

QString SchopnostHistorie::doplnekTitulku() const {
    return historie_.doplnekTitulku();
}

void SchopnostHistorie::pridejDoOkna(std::function<void(OknoHistorie&)> doplnek) {
    doplnky_.push_back(std::move(doplnek));
}

void SchopnostHistorie::OnHistorieZavodu() {
    if (!oknoHistorie_) {
        // WA_DeleteOnClose frees the window and the QPointer then turns null, which is how the
        // next call knows to build a new one.
        oknoHistorie_ = new OknoHistorie(historie_.soubor(), dialogy_, oznameni_, &okno_);
        oknoHistorie_->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(&historie_, &SluzbaHistorie::historieDoplnena, oknoHistorie_,
                         &OknoHistorie::nacti);
        // Additions run only on a newly made window, so reopening never adds their items twice.
        for (const auto& doplnek : doplnky_) {
            doplnek(*oknoHistorie_);
        }
    } else {
        oknoHistorie_->nacti();
    }
    // Every time: a window left open from before the board came up is behind the board.
    predOknem(*oknoHistorie_, &okno_);
    oknoHistorie_->show();
    oknoHistorie_->raise();
    oknoHistorie_->activateWindow();
}

}  // namespace vorlenta
