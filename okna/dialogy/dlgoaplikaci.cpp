#include "dlgoaplikaci.h"

#include <QLabel>

#include "zdroje.h"

namespace {

// The maker's web address, as the credit line shows it.
constexpr char16_t kWebTvurce[] = u"www.tamerix.cz";

}  // namespace

QString CDlgOAplikaci::tvurce() {
    return QStringLiteral("Vytvořil Tamerix, ") + QString::fromUtf16(kWebTvurce);
}

CDlgOAplikaci::CDlgOAplikaci(QWidget* rodic)
    : DialogVorlenty(QStringLiteral("O aplikaci"), 262, 68, rodic) {
    setObjectName(QStringLiteral("dialog112"));
    setWindowIcon(ikona101());

    auto* ikona = umisti(new QLabel(this), "ikona101", 11, 10, 21, 20);
    ikona->setPixmap(ikona101().pixmap(32, 32));
    ikona->setAlignment(Qt::AlignCenter);
    const QString radky[] = {
        QStringLiteral("Základní program pro českou digitální autodráhu Vorlenta."), tvurce(),
        QString()};
    for (int i = 0; i < 3; ++i) {
        const QByteArray jmeno = "radek" + QByteArray::number(i + 1);
        umisti(new QLabel(radky[i], this), jmeno.constData(), 40, 10 + 12 * i, 215, 8);
    }
    pridejOk(205, 47);
}
