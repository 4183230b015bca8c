/*
 * Lets the director put together one penalty and gives it out as a value. The chosen kind drives
 * the rest: a change of it resets the range, value and unit of the amount, and the OK button is
 * judged again then and whenever the reason changes. Accepting only closes the window; the opener
 * reads penalizace() when the accepted signal arrives.
 */
#include "oknopenalizace.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace vorlenta {

namespace {

// What race directors give penalties for most often; any other reason can be typed.
const QStringList CASTE_DUVODY = {
    QStringLiteral("Krácení trati"), QStringLiteral("Nebezpečná jízda"),
    QStringLiteral("Nesportovní chování"), QStringLiteral("Nerespektování pokynů ředitele")};

}  // namespace

OknoPenalizace::OknoPenalizace(int kanal, const QString& jmeno, QWidget* rodic)
    : QDialog(rodic),
      kanal_(kanal),
      druh_(new QComboBox(this)),
      pocet_(new QSpinBox(this)),
      duvod_(new QComboBox(this)),
      tlacitka_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setObjectName(QStringLiteral("oknoPenalizace"));
    setWindowTitle(QStringLiteral("Penalizace: %1. %2").arg(kanal).arg(jmeno));
    // Over the board, which stays on top of every other window.
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setModal(false);
    // The window is deleted once it closes, so the result has to be read in a slot of accepted(),
    // and a pointer kept for longer has to notice the deletion, as a QPointer does.
    setAttribute(Qt::WA_DeleteOnClose);
    druh_->setObjectName(QStringLiteral("druhPenalizace"));
    druh_->addItem(QStringLiteral("Časová penalizace"), static_cast<int>(DruhPenalizace::cas));
    druh_->addItem(QStringLiteral("Penalizace kol"), static_cast<int>(DruhPenalizace::kola));
    druh_->addItem(QStringLiteral("Varování"), static_cast<int>(DruhPenalizace::varovani));
    pocet_->setObjectName(QStringLiteral("pocetPenalizace"));
    duvod_->setObjectName(QStringLiteral("duvodPenalizace"));
    duvod_->setEditable(true);
    // Otherwise Enter in the field would add the typed reason to the list.
    duvod_->setInsertPolicy(QComboBox::NoInsert);
    duvod_->addItems(CASTE_DUVODY);
    // Filling an empty combo box selects its first item; this clears it, so that no reason is
    // given unless the director picks or types one.
    duvod_->setCurrentIndex(-1);
    duvod_->lineEdit()->setMaxLength(static_cast<int>(NEJDELSI_DUVOD));
    duvod_->lineEdit()->setPlaceholderText(QStringLiteral("proč (nejvýše 80 znaků)"));
    tlacitka_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Udělit"));
    tlacitka_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zavřít"));
    auto* rozvrzeni = new QFormLayout(this);
    rozvrzeni->addRow(QStringLiteral("Druh:"), druh_);
    rozvrzeni->addRow(QStringLiteral("Kolik:"), pocet_);
    rozvrzeni->addRow(QStringLiteral("Důvod:"), duvod_);
    rozvrzeni->addRow(tlacitka_);
    connect(druh_, &QComboBox::currentIndexChanged, this, &OknoPenalizace::priZmeneDruhu);
    connect(duvod_, &QComboBox::currentTextChanged, this, &OknoPenalizace::povolUdeleni);
    connect(tlacitka_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(tlacitka_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The first kind was selected before the signals were connected, so the amount and the OK
    // button get their first state here.
    priZmeneDruhu();
    duvod_->setFocus();
}

DruhPenalizace OknoPenalizace::druh() const {
    return static_cast<DruhPenalizace>(druh_->currentData().toInt());
}

// Seconds for a time penalty, laps for a lap penalty, nothing for a warning.
void OknoPenalizace::priZmeneDruhu() {
    // A warning takes the branch of seconds too, but with the field disabled.
    const bool kola = druh() == DruhPenalizace::kola;
    // The range goes before the value, since setValue() clamps to the range in force. An amount
    // typed for the former kind is lost.
    pocet_->setRange(1, kola ? NEJVIC_KOL : NEJVIC_SEKUND);
    pocet_->setValue(kola ? 1 : 5);
    pocet_->setSuffix(kola ? QStringLiteral(" kol.") : QStringLiteral(" s"));
    pocet_->setEnabled(druh() != DruhPenalizace::varovani);
    povolUdeleni();
}

void OknoPenalizace::povolUdeleni() {
    // Trimmed just as penalizace() does it, so a reason of blanks alone keeps OK disabled.
    tlacitka_->button(QDialogButtonBox::Ok)->setEnabled(!duvod_->currentText().trimmed().isEmpty());
}

Penalizace OknoPenalizace::penalizace() const {
    // For a warning the disabled field still holds 5, so 0 is given in its place.
    return {.druh = druh(),
            .kanal = kanal_,
            .pocet = druh() == DruhPenalizace::varovani ? 0 : pocet_->value(),
            .duvod = duvod_->currentText().trimmed().toStdString()};
}

}  // namespace vorlenta
