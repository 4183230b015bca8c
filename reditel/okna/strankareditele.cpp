/*
 * Shows the race director's options and stores them. The constructor fills the fields from
 * VolbyReditele, and edits stay in the widgets until uloz() writes them back, so without that call
 * nothing changes. The shortest lap is edited in seconds but kept in milliseconds. The chosen
 * reaction to a jump start decides whether the penalty's seconds can be edited.
 */
#include "strankareditele.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <cmath>

#include "volbyreditele.h"

namespace vorlenta {

namespace {

QLabel* vysvetleni(const QString& text, QWidget* rodic) {
    auto* popis = new QLabel(text, rodic);
    // Without wrapping, a long explanation would stretch the page to the width of its whole line.
    popis->setWordWrap(true);
    return popis;
}

}  // namespace

StrankaReditele::StrankaReditele(QWidget* rodic)
    : StrankaMoznosti(rodic),
      nejkratsiKolo_(new QDoubleSpinBox(this)),
      ulityStart_(new QComboBox(this)),
      sekundyUlitehoStartu_(new QSpinBox(this)) {
    nejkratsiKolo_->setObjectName(QStringLiteral("nejkratsiKolo"));
    nejkratsiKolo_->setRange(0.0, 600.0);
    nejkratsiKolo_->setDecimals(1);
    nejkratsiKolo_->setSingleStep(0.5);
    nejkratsiKolo_->setSuffix(QStringLiteral(" s"));
    // Qt shows this text in place of the minimum, so it stands for 0.0 only while the range starts
    // there.
    nejkratsiKolo_->setSpecialValueText(QStringLiteral("vypnuto"));
    // Range and decimals are set first, since setValue() fits the number to them: 2340 ms is shown
    // as 2.3 s, and saving then writes 2300.
    nejkratsiKolo_->setValue(VolbyReditele::nejkratsiKoloMs() / 1000.0);

    ulityStart_->setObjectName(QStringLiteral("ulityStart"));
    ulityStart_->addItem(QStringLiteral("Zeptat se, zda ho anulovat"),
                         static_cast<int>(ReakceNaUlityStart::otazka));
    ulityStart_->addItem(QStringLiteral("Časová penalizace bez otázky"),
                         static_cast<int>(ReakceNaUlityStart::penalizace));
    ulityStart_->addItem(QStringLiteral("Bez reakce"),
                         static_cast<int>(ReakceNaUlityStart::bezReakce));
    // Looked up by the stored value and not by position, so the items can be reordered freely. A
    // value that no item carries gives -1, which leaves nothing selected.
    ulityStart_->setCurrentIndex(
        ulityStart_->findData(static_cast<int>(VolbyReditele::reakceNaUlityStart())));
    sekundyUlitehoStartu_->setObjectName(QStringLiteral("penalizaceUlitehoStartu"));
    sekundyUlitehoStartu_->setRange(1, NEJVIC_SEKUND);
    sekundyUlitehoStartu_->setSuffix(QStringLiteral(" s"));
    sekundyUlitehoStartu_->setValue(VolbyReditele::penalizaceUlitehoStartuS());
    connect(ulityStart_, &QComboBox::currentIndexChanged, this, &StrankaReditele::povolSekundy);
    // The selection was made before the signal was connected, so the first state of the field is
    // set by hand.
    povolSekundy();

    auto* rozvrzeni = new QFormLayout(this);
    rozvrzeni->addRow(QStringLiteral("Nejkratší platné kolo:"), nejkratsiKolo_);
    rozvrzeni->addRow(vysvetleni(
        QStringLiteral("Průjezd dříve, než uplyne nejkratší platné kolo od posledního "
                       "započteného průjezdu závodníka, se nepočítá jako kolo (například když "
                       "snímač jedno auto započte dvakrát). Ředitel závodu ho může přidat "
                       "opravou kol. Platí od příštího startu závodu."),
        this));
    rozvrzeni->addRow(QStringLiteral("Ulitý start:"), ulityStart_);
    rozvrzeni->addRow(QStringLiteral("Penalizace za ulitý start:"), sekundyUlitehoStartu_);
    rozvrzeni->addRow(vysvetleni(
        QStringLiteral("Průjezd čárou před startovním signálem se nikdy nepočítá jako kolo. "
                       "Časovou penalizaci dostane každý závodník, který před signálem přejede "
                       "čáru, jednou za závod; přičte se k jeho výsledku v cíli. V kvalifikaci a "
                       "tréninku, kde rozhoduje nejrychlejší kolo, zůstane ulitý start bez "
                       "reakce. Platí od příštího startu závodu."),
        this));
}

QString StrankaReditele::nazev() const {
    return QStringLiteral("Ředitel závodu");
}

void StrankaReditele::povolSekundy() {
    // Disabling keeps the number, so going to another reaction and back shows the same seconds.
    sekundyUlitehoStartu_->setEnabled(ulityStart_->currentData().toInt() ==
                                      static_cast<int>(ReakceNaUlityStart::penalizace));
}

void StrankaReditele::uloz() {
    // Tenths have no exact binary form, so the product can fall a hair below 2300, and the cast
    // alone would cut it to 2299; lround() takes the nearest whole millisecond.
    VolbyReditele::ulozNejkratsiKolo(
        static_cast<std::int32_t>(std::lround(nejkratsiKolo_->value() * 1000.0)));
    // The seconds are stored with whichever reaction is chosen, even while their field is
    // disabled.
    VolbyReditele::ulozUlityStart(
        static_cast<ReakceNaUlityStart>(ulityStart_->currentData().toInt()),
        sekundyUlitehoStartu_->value());
}

}  // namespace vorlenta
