#include "schopnostserialu.h"

#include "nabidkaokna.h"
#include "oknoserialu.h"
#include "prikazy.h"
#include "sluzbaserialu.h"
#include "souborhistorie.h"
#include "zdrojeschopnosti.h"

namespace vorlenta {

SchopnostSerialu::SchopnostSerialu(const ZdrojeSchopnosti& zdroje)
    : dialogy_(zdroje.dialogy),
      hlavniOkno_(zdroje.okno),
      sluzba_(std::make_unique<SluzbaSerialu>(zdroje.slozky.data + QLatin1Char('/') +
                                              QString::fromLatin1(NAZEV_SOUBORU_HISTORIE))) {
    zdroje.nabidka.pridejPolozku(MistoNabidky::soubor, QStringLiteral("&Seriály ..."),
                                 PRIKAZ_SERIALY, [this] { OnSerialy(); });
}

SchopnostSerialu::~SchopnostSerialu() = default;

OknoSerialu* SchopnostSerialu::okno() const {
    return okno_.data();
}

void SchopnostSerialu::zastav() {
    delete okno_.data();
    sluzba_->zavri();
}

void SchopnostSerialu::OnSerialy() {
    if (!okno_) {
        okno_ = new OknoSerialu(*sluzba_, dialogy_, &hlavniOkno_);
        okno_->setAttribute(Qt::WA_DeleteOnClose);
    } else {
        okno_->nacti();
    }
    okno_->show();
    okno_->raise();
    okno_->activateWindow();
}

}  // namespace vorlenta
