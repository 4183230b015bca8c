/*
 * Maps three stored numbers to two radio groups and a combo box, and back again. The constructor
 * creates the controls first and then selects the stored choices, because zvol needs the groups to
 * exist. The Index methods read the current choice, and predej writes those indexes as text.
 */
#include "dlgzobrazeni.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "prevody.h"

namespace vorlenta {

namespace {

void zvol(QButtonGroup* skupina, int index) {
    // QButtonGroup returns null for an id it does not hold, so a number out of range leaves the
    // group without a choice.
    if (auto* tlacitko = skupina->button(index)) {
        tlacitko->setChecked(true);
    }
}

}  // namespace

CDlgZobrazeni::CDlgZobrazeni(const Nastaveni& nastaveni, bool rezimPruvodce, QWidget* rodic)
    : DialogVorlenty(QStringLiteral("Přepnutí zobrazení"), 189, 94, rodic) {
    vytvorPrvky();
    zvol(zobrazeni_, TextNaCislo(nastaveni[ZOBRAZENI_ZAVODNIKU]));
    const int schema = TextNaCislo(nastaveni[BAREVNE_SCHEMA]);
    // With three schemes the indexes 0 to 2 are valid; 3 or a negative number becomes -1, which
    // shows an empty combo box.
    schema_->setCurrentIndex(schema >= 0 && schema < schema_->count() ? schema : -1);
    zvol(usporadani_, TextNaCislo(nastaveni[USPORADANI_ZAVODNIKU]));
    if (rezimPruvodce) {
        ok_->setText(QStringLiteral("Další ..."));
    }
}

void CDlgZobrazeni::vytvorPrvky() {
    // The frame goes under the combo box, or it would catch the clicks meant for it.
    umisti(new QGroupBox(QStringLiteral("Barevné schéma :"), this), "skupinaSchema", 108, 30, 74,
           34);
    ok_ = pridejOk(118, 72);
    auto* podleDrahy = umisti(new QRadioButton(QStringLiteral("podle pořadí na dráze /"), this),
                              "radio1004", 7, 7, 91, 10);
    // The user cannot click this choice, but a stored 0 still selects it, since setChecked also
    // works on a disabled button.
    podleDrahy->setEnabled(false);
    zobrazeni_ = skupina(
        {podleDrahy, umisti(new QRadioButton(QStringLiteral("podle pořadí na startu"), this),
                            "radio1005", 97, 7, 85, 10)});
    usporadani_ = skupina(
        {umisti(new QRadioButton(QStringLiteral("Vždy všechny závodníky"), this), "radio1013", 7,
                29, 95, 10),
         umisti(new QRadioButton(QStringLiteral("Vycentrovat"), this), "radio1014", 7, 39, 54, 10),
         umisti(new QRadioButton(QStringLiteral("Nahoru"), this), "radio1015", 7, 49, 39, 10),
         umisti(new QRadioButton(QStringLiteral("Dolu"), this), "radio1016", 7, 59, 31, 10),
         umisti(new QRadioButton(QStringLiteral("Roztáhnout aktivní"), this), "radio1018", 7, 69,
                76, 10)});
    schema_ = umisti(new QComboBox(this), "combo1017", 115, 44, 61, 13);
    schema_->addItems(
        {QStringLiteral("modré"), QStringLiteral("červené"), QStringLiteral("zelené")});
    auto* nadpis = umisti(new QLabel(QStringLiteral("NASTAVENÍ HLAVNÍ PLOCHY :"), this),
                          "nadpisPlochy", 7, 19, 175, 8);
    nadpis->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

QButtonGroup* CDlgZobrazeni::skupina(std::initializer_list<QAbstractButton*> tlacitka) {
    auto* nova = new QButtonGroup(this);
    int index = 0;
    for (QAbstractButton* tlacitko : tlacitka) {
        // The position in the list becomes the button id and so the stored number: "Vždy všechny
        // závodníky" is 0 and "Roztáhnout aktivní" is 4. Reordering a list would change what
        // existing settings mean.
        nova->addButton(tlacitko, index++);
    }
    return nova;
}

int CDlgZobrazeni::IndexZobrazeni() const {
    return zobrazeni_->checkedId();
}
int CDlgZobrazeni::IndexSchematu() const {
    return schema_->currentIndex();
}
int CDlgZobrazeni::IndexUsporadani() const {
    return usporadani_->checkedId();
}

void CDlgZobrazeni::predej(Nastaveni& nastaveni) const {
    nastaveni[ZOBRAZENI_ZAVODNIKU] = CisloNaText(IndexZobrazeni());
    nastaveni[USPORADANI_ZAVODNIKU] = CisloNaText(IndexUsporadani());
    nastaveni[BAREVNE_SCHEMA] = CisloNaText(IndexSchematu());
}

}  // namespace vorlenta
