/*
 * Lets the user pick a kind of session and its length, and keeps the note and the OK button in
 * step with the choice. The radio buttons and both spin boxes signal obnov, which reads the
 * widgets back through typ, delkaMs and lzePotvrdit and refreshes the rest. The widgets hold all
 * the state, so a caller fills them with nastav before running the dialog and reads typ and
 * delkaMs once it is accepted.
 */
#include "dialogtypuzavodu.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vorlenta {

namespace {

// What each kind does, in the words of the dialog's note.
QString popisTypu(TypZavodu typ) {
    switch (typ) {
        case TypZavodu::naCas:
            return QStringLiteral(
                "Po uplynutí času dojede každý závodník do cíle svým dalším průjezdem; kdo "
                "neprojede do 60 s, je v cíli, kde stojí. Pořadí podle počtu kol, při shodě "
                "podle dřívějšího posledního průjezdu.");
        case TypZavodu::kvalifikace:
            return QStringLiteral(
                "Pořadí podle nejrychlejšího kola, ztráta je rozdíl proti nejrychlejšímu kolu. "
                "Po uplynutí času každý dokončí rozjeté kolo; pořadí se ukáže jako startovní "
                "pořadí příštího závodu.");
        case TypZavodu::trenink:
            return QStringLiteral(
                "Bez konce: kola se počítají, pořadí podle nejrychlejšího kola. Nový trénink "
                "začne příkazem \"Restart závodu ...\", výsledky lze kdykoli uložit příkazem "
                "\"Uložit výsledky ...\".");
        case TypZavodu::naKola:
            break;
    }
    return QStringLiteral("Závod na počet kol z nastavení \"Počet okruhů jedné jízdy\".");
}

bool casovy(TypZavodu typ) {
    return typ == TypZavodu::naCas || typ == TypZavodu::kvalifikace;
}

}  // namespace

DialogTypuZavodu::DialogTypuZavodu(QWidget* rodic)
    : QDialog(rodic),
      minuty_(new QSpinBox(this)),
      sekundy_(new QSpinBox(this)),
      popis_(new QLabel(this)),
      tlacitka_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("dialogTypuZavodu"));
    setWindowTitle(QStringLiteral("Typ závodu"));
    auto* skupina = new QButtonGroup(this);
    auto* rozvrzeni = new QVBoxLayout(this);
    // Button i stands for VSECHNY_TYPY[i]; nastav and typ both rely on this shared index.
    for (std::size_t i = 0; i < VSECHNY_TYPY.size(); ++i) {
        const TypZavodu typ = VSECHNY_TYPY[i];
        typy_[i] = new QRadioButton(QString::fromUtf8(nazevTypu(typ)), this);
        typy_[i]->setObjectName(QString::fromUtf8(kodTypu(typ)));
        skupina->addButton(typy_[i]);
        rozvrzeni->addWidget(typy_[i]);
        connect(typy_[i], &QRadioButton::toggled, this, &DialogTypuZavodu::obnov);
    }
    minuty_->setObjectName(QStringLiteral("minuty"));
    // 59,999,000 / 60,000 rounds down to 999, and with 59 in the seconds box the longest length is
    // reached exactly.
    minuty_->setRange(0, static_cast<int>(NEJDELSI_MS / 60000));
    minuty_->setSuffix(QStringLiteral(" min"));
    sekundy_->setObjectName(QStringLiteral("sekundy"));
    sekundy_->setRange(0, 59);
    sekundy_->setSuffix(QStringLiteral(" s"));
    for (QSpinBox* pole : {minuty_, sekundy_}) {
        connect(pole, &QSpinBox::valueChanged, this, &DialogTypuZavodu::obnov);
    }
    auto* delka = new QHBoxLayout;
    delka->addWidget(minuty_);
    delka->addWidget(sekundy_);
    auto* formular = new QFormLayout;
    formular->addRow(QStringLiteral("Délka:"), delka);
    rozvrzeni->addLayout(formular);
    popis_->setObjectName(QStringLiteral("popis"));
    popis_->setWordWrap(true);
    // Reserves four lines, so that the widgets below move less when a short note gives way to a
    // long one.
    popis_->setMinimumHeight(popis_->fontMetrics().lineSpacing() * 4);
    rozvrzeni->addWidget(popis_);
    rozvrzeni->addWidget(new QLabel(QStringLiteral("Platí od příštího startu závodu."), this));
    tlacitka_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zrušit"));
    connect(tlacitka_, &QDialogButtonBox::accepted, this, &DialogTypuZavodu::accept);
    connect(tlacitka_, &QDialogButtonBox::rejected, this, &DialogTypuZavodu::reject);
    rozvrzeni->addWidget(tlacitka_);
    setMinimumWidth(420);
    // Comes last because checking a button fires obnov, which needs the buttons, the spin boxes,
    // the note and OK to exist.
    nastav(TypZavodu::naKola, 0);
}

void DialogTypuZavodu::nastav(TypZavodu typ, std::int64_t delkaMs) {
    // The range is checked before the cast to int, so a huge length cannot overflow it. 90,500 ms
    // gives 90 s, shown as 1 min 30 s; the odd half second is dropped.
    const bool platna = delkaMs >= 1000 && delkaMs <= NEJDELSI_MS;
    const auto sekundy = platna ? static_cast<int>(delkaMs / 1000) : 0;
    minuty_->setValue(sekundy / 60);
    sekundy_->setValue(sekundy % 60);
    for (std::size_t i = 0; i < VSECHNY_TYPY.size(); ++i) {
        // Qt ignores setChecked(false) on the checked button of an exclusive group, so the old
        // choice goes only when the new button is checked.
        typy_[i]->setChecked(VSECHNY_TYPY[i] == typ);
    }
    // Called outright, since the widgets signal only changes and setting equal values triggers
    // nothing.
    obnov();
}

TypZavodu DialogTypuZavodu::typ() const {
    for (std::size_t i = 0; i < VSECHNY_TYPY.size(); ++i) {
        if (typy_[i]->isChecked()) {
            return VSECHNY_TYPY[i];
        }
    }
    return TypZavodu::naKola;
}

std::int64_t DialogTypuZavodu::delkaMs() const {
    // Reads the boxes even while they are disabled, which is how a length outlives a kind that has
    // none. 1 min 30 s gives 90 * 1000 = 90,000.
    return (std::int64_t{minuty_->value()} * 60 + sekundy_->value()) * 1000;
}

bool DialogTypuZavodu::lzePotvrdit() const {
    return !casovy(typ()) || delkaMs() > 0;
}

// The length is there to change only where it counts; OK waits for one that counts.
void DialogTypuZavodu::obnov() {
    const TypZavodu t = typ();
    minuty_->setEnabled(casovy(t));
    sekundy_->setEnabled(casovy(t));
    QString popis = popisTypu(t);
    // Only a kind against the clock with 0:00 shown gets here; the request then replaces the note
    // about the kind.
    if (!lzePotvrdit()) {
        popis = QStringLiteral("Zadejte délku závodu, alespoň 1 s.");
    }
    popis_->setText(popis);
    tlacitka_->button(QDialogButtonBox::Ok)->setEnabled(lzePotvrdit());
}

}  // namespace vorlenta
