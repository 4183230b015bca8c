#include "dlgoaplikaci.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>

#include "dialogvorlenty.h"
#include "zdroje.h"

CDlgOAplikaci::CDlgOAplikaci(QWidget* rodic) : QDialog(rodic) {
    setObjectName(QStringLiteral("dialog112"));
    setWindowTitle(QStringLiteral("O aplikaci"));
    setFont(vorlenta::DialogVorlenty::pismoDialogu());
    setWindowIcon(ikona101());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* ikona = new QLabel(this);
    ikona->setPixmap(ikona101().pixmap(32, 32));
    auto* popis = new QLabel(
        QStringLiteral("Základní program pro českou digitální autodráhu Vorlenta."), this);
    auto* autori = new QLabel(QStringLiteral("Vytvořil Tamerix."), this);
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* mrizka = new QGridLayout(this);
    mrizka->addWidget(ikona, 0, 0, 2, 1, Qt::AlignTop);
    mrizka->addWidget(popis, 0, 1);
    mrizka->addWidget(autori, 1, 1);
    mrizka->addWidget(tlacitka, 0, 2, 2, 1, Qt::AlignTop);
    mrizka->setSizeConstraint(QLayout::SetFixedSize);
}
