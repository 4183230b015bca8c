/*
 * Builds the option's page and stores its check box. The constructor reads the same key that
 * uloz() writes, and RychleCteni::zapnuto() reads it again, so a stored change reaches the line's
 * reader only once poZmene() hands it on.
 */
#include "strankarychlehocteni.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

#include "rychlecteni.h"
#include "ulozenehodnoty.h"

namespace vorlenta {

StrankaRychlehoCteni::StrankaRychlehoCteni(bool zPrikazoveRadky, QWidget* rodic)
    : StrankaMoznosti(rodic),
      zapnuto_(new QCheckBox(QStringLiteral("Číst linku průběžně, jak data přicházejí"), this)) {
    zapnuto_->setObjectName(QStringLiteral("rychleCteni"));
    // The box shows the remembered value even when the command line turned fast reading on, so
    // confirming the page doesn't make that one-run choice permanent.
    zapnuto_->setChecked(
        UlozeneHodnoty().moznost(RychleCteni::STRANKA, RychleCteni::KLIC, false).toBool());
    auto* popis = new QLabel(
        QStringLiteral("Program čte data z jednotky dráhy hned, jak přijdou, a nový průjezd "
                       "ukáže na tabuli zhruba do desetiny sekundy. Bez této volby se jednotka "
                       "čte jednou za 350 ms a průjezd se objeví za 0,1 až 0,6 s. Časy kol "
                       "počítá jednotka dráhy, takže jsou v obou případech stejné.\n\n"
                       "Změna platí od příštího startu závodu."),
        this);
    popis->setWordWrap(true);
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(zapnuto_);
    rozvrzeni->addWidget(popis);
    if (zPrikazoveRadky) {
        auto* volba = new QLabel(
            QStringLiteral("Pro tento běh je rychlé čtení zapnuto volbou --rychle-cteni."), this);
        volba->setObjectName(QStringLiteral("zPrikazoveRadky"));
        volba->setWordWrap(true);
        rozvrzeni->addWidget(volba);
    }
    // The stretch takes the spare height, so the rows stay together at the top.
    rozvrzeni->addStretch(1);
}

QString StrankaRychlehoCteni::nazev() const {
    return QStringLiteral("Rychlé čtení");
}

void StrankaRychlehoCteni::uloz() {
    UlozeneHodnoty().ulozMoznost(RychleCteni::STRANKA, RychleCteni::KLIC, zapnuto_->isChecked());
}

}  // namespace vorlenta
