#include "dlgokruhy.h"

#include <QPushButton>
#include <QSlider>

#include "prevody.h"

namespace vorlenta {

namespace {

constexpr int kVychoziPocetKol = 12;

}  // namespace

CDlgOkruhy::CDlgOkruhy(const Nastaveni& nastaveni, bool rezimPruvodce, QWidget* rodic)
    : DialogVorlenty(QStringLiteral("Počet okruhů jedné jízdy [12]"), 269, 28, rodic) {
    posuvnik_ = umisti(new QSlider(Qt::Horizontal, this), "slider1006", 7, 7, 198, 15);
    posuvnik_->setTickPosition(QSlider::NoTicks);
    QPushButton* ok = pridejOk(212, 7);

    // The stored number meets the slider's initial range 0..100 first; only then does the
    // range become 1..100, so an empty or zero count starts at 12.
    const int pocet = TextNaCislo(nastaveni[POCET_KOL]);
    posuvnik_->setRange(0, 100);
    posuvnik_->setValue(pocet);
    if (pocet != 0) {
        ukazPocet();
    } else {
        posuvnik_->setValue(kVychoziPocetKol);
    }
    posuvnik_->setRange(1, 100);
    if (rezimPruvodce) {
        ok->setText(QStringLiteral("Další ..."));
    }
    connect(posuvnik_, &QSlider::valueChanged, this, &CDlgOkruhy::ukazPocet);
}

void CDlgOkruhy::ukazPocet() {
    setWindowTitle(QStringLiteral("Počet okruhů jedné jízdy [%1]").arg(posuvnik_->value()));
}

void CDlgOkruhy::predej(Nastaveni& nastaveni) const {
    nastaveni[POCET_KOL] = CisloNaText(posuvnik_->value());
}

}  // namespace vorlenta
