/*
 * Notices and questions enter one queue through pridej(), and ukazDalsi() turns the oldest item
 * that may be seen now into a row while fewer than NEJVIC_NAJEDNOU rows are visible. A row's
 * hotovo signal leads to odeber(), which drops the row and fills the freed place from the queue.
 * zavodBezi_ acts on both ends: it hides question rows already made and holds back questions still
 * waiting.
 */
#include "pasoznameni.h"

#include <QVBoxLayout>
#include <algorithm>

#include "radekoznameni.h"

namespace vorlenta {

PasOznameni::PasOznameni(QWidget* rodic) : QWidget(rodic) {
    setObjectName(QStringLiteral("pasOznameni"));
    setFocusPolicy(Qt::NoFocus);
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(0, 0, 0, 0);
    rozvrzeni->setSpacing(1);
    hide();
}

PasOznameni::~PasOznameni() = default;

void PasOznameni::oznam(const QString& text, const QString& titulek, Ikona ikona) {
    // The same notice twice says nothing new while the first is still there.
    if (zna(RadekOznameni::popisOznameni(titulek, text))) {
        return;
    }
    pridej({.text = text, .titulek = titulek, .ikona = ikona, .odpoved = {}});
}

void PasOznameni::zeptejSe(const QString& text, const QString& titulek, Odpoved odpoved) {
    // An empty callback marks a notice in this class, so a question asked without one gets a
    // callback that does nothing and stays a question.
    pridej({.text = text,
            .titulek = titulek,
            .ikona = Ikona::otazka,
            .odpoved = odpoved ? std::move(odpoved) : [](bool) {}});
}

void PasOznameni::pridej(Polozka polozka) {
    // Logged before the move below, which may leave the item's texts empty.
    zaznam_ << RadekOznameni::popisOznameni(polozka.titulek, polozka.text);
    cekajici_.push_back(std::move(polozka));
    ukazDalsi();
}

void PasOznameni::nastavZavodBezi(bool bezi) {
    if (bezi == zavodBezi_) {
        return;
    }
    // Set first, since smiVidet() and ukazDalsi() read it.
    zavodBezi_ = bezi;
    for (RadekOznameni* radek : radky_) {
        radek->setVisible(smiVidet(*radek));
    }
    ukazDalsi();
    emit zmena();
}

bool PasOznameni::smiVidet(const RadekOznameni& radek) const {
    return !radek.jeOtazka() || !zavodBezi_;
}

// Rows hidden by the race take no place: with one question and two notices made, a running race
// leaves 2 visible, so another notice still gets a row.
int PasOznameni::viditelnych() const {
    return static_cast<int>(std::count_if(radky_.begin(), radky_.end(),
                                          [this](const auto* r) { return smiVidet(*r); }));
}

// The oldest waiting item that may be seen now gets a row, while there is room; a question that
// waits for the race to end lets the notices after it by.
void PasOznameni::ukazDalsi() {
    bool zmeneno = false;
    while (viditelnych() < NEJVIC_NAJEDNOU) {
        const auto dalsi = std::find_if(cekajici_.begin(), cekajici_.end(), [this](const auto& p) {
            return !p.odpoved || !zavodBezi_;
        });
        if (dalsi == cekajici_.end()) {
            break;
        }
        auto* radek = new RadekOznameni(dalsi->text, dalsi->titulek, dalsi->ikona,
                                        std::move(dalsi->odpoved), this);
        cekajici_.erase(dalsi);
        // Queued, so odeber() runs from the event loop, after the row's click handler has
        // returned.
        connect(radek, &RadekOznameni::hotovo, this, &PasOznameni::odeber, Qt::QueuedConnection);
        layout()->addWidget(radek);
        radky_.push_back(radek);
        zmeneno = true;
    }
    setVisible(viditelnych() > 0);
    if (zmeneno) {
        emit zmena();
    }
}

void PasOznameni::odeber(RadekOznameni* radek) {
    if (std::erase(radky_, radek) == 0) {
        return;
    }
    radek->deleteLater();
    // deleteLater() keeps the row in the layout until the event loop comes round; hiding it gives
    // up its space at once.
    radek->hide();
    ukazDalsi();
    setVisible(viditelnych() > 0);
    emit zmena();
}

QStringList PasOznameni::zobrazene() const {
    QStringList texty;
    for (const RadekOznameni* radek : radky_) {
        if (smiVidet(*radek)) {
            texty << radek->popis();
        }
    }
    return texty;
}

bool PasOznameni::zna(const QString& text) const {
    // Questions are never matched, and a closed notice is no longer found, so its text can be
    // shown again.
    return std::any_of(radky_.begin(), radky_.end(),
                       [&](const auto* r) { return !r->jeOtazka() && r->popis() == text; }) ||
           std::any_of(cekajici_.begin(), cekajici_.end(), [&](const Polozka& p) {
               return !p.odpoved && RadekOznameni::popisOznameni(p.titulek, p.text) == text;
           });
}

int PasOznameni::vyskaPro(int sirka) const {
    return viditelnych() > 0 ? layout()->totalHeightForWidth(sirka) : 0;
}

}  // namespace vorlenta
