/*
 * Builds the dialog that puts a racer of the roster on each channel for the next race, and checks
 * the choice. The constructor makes one box per channel with vyber() and sets it with nastav(),
 * which the two help buttons use as well. Each item carries the racer's id as its data, so
 * sestava() turns the boxes back into ids with 0 for nobody. accept() reads the grid through
 * sestava() and closes the dialog only when no racer is there twice.
 */
#include "dialogsestavy.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace vorlenta {

namespace {

// Item 0 of each box, with the id 0; nastav() falls back on that index.
const QString NIKDO = QStringLiteral("(nikdo)");

// The text of a racer's item: name A with team B gives "A (B)", a racer without a team just the
// name.
QString popis(const ZavodnikKlubu& z) {
    QString text = QString::fromStdString(z.jmeno);
    if (!z.tym.empty()) {
        text += QStringLiteral(" (%1)").arg(QString::fromStdString(z.tym));
    }
    return text;
}

}  // namespace

DialogSestavy::DialogSestavy(const std::vector<ZavodnikKlubu>& zavodnici, const IdSestavy& posledni,
                             const IdSestavy& sestava, QWidget* rodic)
    : QDialog(rodic), posledni_(posledni) {
    setObjectName(QStringLiteral("dialogSestavy"));
    setWindowTitle(QStringLiteral("Sestava závodu"));
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->addWidget(new QLabel(
        QStringLiteral("Závodník na každém kanálu pro příští závod (napište část jména):"), this));
    auto* formular = new QFormLayout;
    for (int k = 0; k < POCET_ZAVODNIKU; ++k) {
        QComboBox* kanal = vyber(zavodnici);
        kanal->setObjectName(QStringLiteral("kanal%1").arg(k + 1));
        kanaly_[static_cast<std::size_t>(k)] = kanal;
        formular->addRow(QStringLiteral("Kanál %1:").arg(k + 1), kanal);
        // The box must be in kanaly_ by now, because nastav() looks it up there.
        nastav(k + 1, sestava[static_cast<std::size_t>(k)]);
    }
    rozvrzeni->addLayout(formular);
    auto* pomoc = new QHBoxLayout;
    auto* minule = new QPushButton(QStringLiteral("&Jako minulý závod"), this);
    minule->setEnabled(
        std::any_of(posledni.begin(), posledni.end(), [](auto id) { return id != 0; }));
    connect(minule, &QPushButton::clicked, this, &DialogSestavy::jakoMinule);
    pomoc->addWidget(minule);
    auto* vycistit = new QPushButton(QStringLiteral("&Bez sestavy"), this);
    vycistit->setToolTip(
        QStringLiteral("Závod pojede se závodníky z nastavení (Nastavení závodníků ...)."));
    connect(vycistit, &QPushButton::clicked, this, &DialogSestavy::nikdo);
    pomoc->addWidget(vycistit);
    pomoc->addStretch(1);
    rozvrzeni->addLayout(pomoc);
    zprava_ = new QLabel(this);
    zprava_->setObjectName(QStringLiteral("zpravaSestavy"));
    // A racer's name goes into the message, and as plain text a "<" in it is shown as typed.
    zprava_->setTextFormat(Qt::PlainText);
    rozvrzeni->addWidget(zprava_);
    auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    tlacitka->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zrušit"));
    connect(tlacitka, &QDialogButtonBox::accepted, this, &DialogSestavy::accept);
    connect(tlacitka, &QDialogButtonBox::rejected, this, &DialogSestavy::reject);
    rozvrzeni->addWidget(tlacitka);
}

// The racers of the last race first, then the others by name; typing part of a name (anywhere
// in it, any case) offers those that match.
QComboBox* DialogSestavy::vyber(const std::vector<ZavodnikKlubu>& zavodnici) {
    auto* kanal = new QComboBox(this);
    kanal->setEditable(true);
    // Otherwise Enter would add the typed text to the list as an item of its own, one with no
    // racer's id.
    kanal->setInsertPolicy(QComboBox::NoInsert);
    kanal->setMinimumContentsLength(28);
    kanal->addItem(NIKDO, QVariant::fromValue<qint64>(0));
    std::set<std::int64_t> minule(posledni_.begin(), posledni_.end());
    // Id 0 marks an empty channel, so a last race with no racers leaves the set empty and the list
    // gets no separator.
    minule.erase(0);
    // Goes by the array and not by the set, to keep the order of the channels; an id that is not
    // among the given racers gets no item.
    for (const std::int64_t id : posledni_) {
        const auto z = std::find_if(zavodnici.begin(), zavodnici.end(),
                                    [id](const ZavodnikKlubu& v) { return v.id == id; });
        if (z != zavodnici.end()) {
            kanal->addItem(popis(*z), QVariant::fromValue<qint64>(z->id));
        }
    }
    if (!minule.empty()) {
        kanal->insertSeparator(kanal->count());
    }
    for (const ZavodnikKlubu& z : zavodnici) {
        if (!minule.contains(z.id)) {
            kanal->addItem(popis(z), QVariant::fromValue<qint64>(z.id));
        }
    }
    // The box has a completer only once it is editable. The popup is needed because a match in the
    // middle of a name cannot be completed in the line itself.
    kanal->completer()->setFilterMode(Qt::MatchContains);
    kanal->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    kanal->completer()->setCompletionMode(QCompleter::PopupCompletion);
    return kanal;
}

void DialogSestavy::nastav(int kanal, std::int64_t id) {
    QComboBox* vyber = kanaly_.at(static_cast<std::size_t>(kanal - 1));
    // An id that no item has gives -1 from findData(), raised here to 0, the item for nobody.
    // Channel 3 is box 2, and a channel outside the array makes at() throw.
    vyber->setCurrentIndex(std::max(0, vyber->findData(QVariant::fromValue<qint64>(id))));
}

IdSestavy DialogSestavy::sestava() const {
    IdSestavy sestava{};
    for (std::size_t k = 0; k < kanaly_.size(); ++k) {
        // A name typed whole but not chosen from the list counts as chosen.
        const int index = kanaly_[k]->findText(kanaly_[k]->currentText());
        // Text that equals no item's leaves the index last selected in force.
        const QVariant id = kanaly_[k]->itemData(index >= 0 ? index : kanaly_[k]->currentIndex());
        // An item without data, such as the separator, counts as nobody.
        sestava[k] = id.isValid() ? id.value<qint64>() : 0;
    }
    return sestava;
}

void DialogSestavy::jakoMinule() {
    for (std::size_t k = 0; k < posledni_.size(); ++k) {
        nastav(static_cast<int>(k) + 1, posledni_[k]);
    }
}

void DialogSestavy::nikdo() {
    for (int k = 1; k <= POCET_ZAVODNIKU; ++k) {
        nastav(k, 0);
    }
}

// Nobody may stand on several channels, a racer on one only. With the ids 5, 0, 5 the first 5
// enters the set, the 0 is passed over and the second 5 is refused, so the message names channel
// 3. The return skips QDialog::accept(), which keeps the dialog open with the choice as it was.
void DialogSestavy::accept() {
    const IdSestavy vybrani = sestava();
    std::set<std::int64_t> videni;
    for (std::size_t k = 0; k < vybrani.size(); ++k) {
        if (vybrani[k] != 0 && !videni.insert(vybrani[k]).second) {
            zprava_->setText(QStringLiteral("%1 je na dvou kanálech; vyberte na kanálu %2 jiného.")
                                 .arg(kanaly_[k]->currentText())
                                 .arg(k + 1));
            return;
        }
    }
    QDialog::accept();
}

}  // namespace vorlenta
