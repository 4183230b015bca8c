/*
 * Edits one setting: the constructor turns the stored text into a tick, and predej turns the tick
 * back into text, so the settings stay as they were until the caller asks for the result.
 */
#include "dlgpocitani.h"

#include <QCheckBox>
#include <QPushButton>

#include "prevody.h"

namespace vorlenta {

CDlgPocitani::CDlgPocitani(const Nastaveni& nastaveni, bool rezimPruvodce, QWidget* rodic)
    : DialogVorlenty(QStringLiteral("Funkce automatického počítání"), 253, 28, rodic) {
    prepinac_ = umisti(
        new QCheckBox(QStringLiteral("Zapnout funkci automatického počítání vyjetí z dráhy"), this),
        "check2000", 7, 9, 185, 10);
    // A two-state box shows any value but 0 as ticked.
    prepinac_->setChecked(TextNaCislo(nastaveni[AUTOMATICKE_POCITANI]) != 0);
    QPushButton* ok = pridejOk(196, 7);
    if (rezimPruvodce) {
        ok->setText(QStringLiteral("Další ..."));
    }
}

void CDlgPocitani::predej(Nastaveni& nastaveni) const {
    // Any other non-zero number that was stored is written back as 1.
    nastaveni[AUTOMATICKE_POCITANI] = CisloNaText(prepinac_->isChecked() ? 1 : 0);
}

}  // namespace vorlenta
