#include "dlgoaplikaci.h"

#include <QLabel>

#include "zdroje.h"

// The credit line. The program has no web site of its own, and an address made up for it
// could lead a club to someone else's.
QString CDlgOAplikaci::tvurce() {
    return QStringLiteral("Vytvořil Tamerix.");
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
