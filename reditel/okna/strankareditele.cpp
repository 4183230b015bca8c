#include "strankareditele.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <cmath>

#include "volbyreditele.h"

namespace vorlenta {

StrankaReditele::StrankaReditele(QWidget* rodic)
    : StrankaMoznosti(rodic), nejkratsiKolo_(new QDoubleSpinBox(this)) {
    nejkratsiKolo_->setObjectName(QStringLiteral("nejkratsiKolo"));
    nejkratsiKolo_->setRange(0.0, 600.0);
    nejkratsiKolo_->setDecimals(1);
    nejkratsiKolo_->setSingleStep(0.5);
    nejkratsiKolo_->setSuffix(QStringLiteral(" s"));
    nejkratsiKolo_->setSpecialValueText(QStringLiteral("vypnuto"));
    nejkratsiKolo_->setValue(VolbyReditele::nejkratsiKoloMs() / 1000.0);
    auto* vysvetleni = new QLabel(
        QStringLiteral("Průjezd dříve, než uplyne nejkratší platné kolo od posledního "
                       "započteného průjezdu závodníka, se nepočítá jako kolo (například když "
                       "snímač jedno auto započte dvakrát). Ředitel závodu ho může přidat "
                       "opravou kol. Platí od příštího startu závodu."),
        this);
    vysvetleni->setWordWrap(true);
    auto* rozvrzeni = new QFormLayout(this);
    rozvrzeni->addRow(QStringLiteral("Nejkratší platné kolo:"), nejkratsiKolo_);
    rozvrzeni->addRow(vysvetleni);
}

QString StrankaReditele::nazev() const {
    return QStringLiteral("Ředitel závodu");
}

void StrankaReditele::uloz() {
    VolbyReditele::ulozNejkratsiKolo(
        static_cast<std::int32_t>(std::lround(nejkratsiKolo_->value() * 1000.0)));
}

}  // namespace vorlenta
