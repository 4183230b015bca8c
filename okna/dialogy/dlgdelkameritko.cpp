/*
 * Keeps two number edits, each beside its own arrows, within fixed limits and writes them to the
 * settings as track length and scale. A changed edit, typed in or set by code, goes through its
 * textChanged handler, which clamps the number and, if that altered it, moves the arrows and
 * rewrites both edits. An arrow step only sets the current value and rewrites the edits, leaving
 * the same handlers to catch a sum beyond the limit.
 */
#include "dlgdelkameritko.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "prevody.h"
#include "sipkynahorudolu.h"

namespace vorlenta {

namespace {

constexpr int kNejdelsiDraha = 10000;
constexpr int kNejvetsiMeritko = 100;

QString text(int cislo) {
    return QString::fromStdString(CisloNaText(cislo));
}

int cislo(const QString& text) {
    return TextNaCislo(text.toStdString());
}

QLineEdit* jenCislice(QLineEdit* edit) {
    // Restricts the characters typed, not the size of the number; an empty edit also passes.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

}  // namespace

CDlgDelkaMeritko::CDlgDelkaMeritko(const Nastaveni& nastaveni, bool rezimPruvodce, QWidget* rodic)
    : DialogVorlenty(QStringLiteral("Délka a měřítko dráhy"), 199, 49, rodic) {
    vytvorPrvky();
    inicializuj(TextNaCislo(nastaveni[DELKA_DRAHY]), TextNaCislo(nastaveni[MERITKO]),
                rezimPruvodce);
}

void CDlgDelkaMeritko::vytvorPrvky() {
    // "Dálka" (not "Délka") is the label users know; do not correct it.
    umisti(new QLabel(QStringLiteral("Dálka dráhy"), this), "popisekDelky", 7, 10, 42, 8);
    editDelky_ = umisti(jenCislice(new QLineEdit(this)), "edit1000", 50, 7, 40, 14);
    sipkyDelky_ = umisti(new SipkyNahoruDolu(this), "updown1001", 90, 7, 10, 14);
    umisti(new QLabel(QStringLiteral("metrů, měřítko 1:"), this), "popisekMeritka", 105, 10, 62, 8);
    editMeritka_ = umisti(jenCislice(new QLineEdit(this)), "edit1002", 167, 7, 20, 14);
    sipkyMeritka_ = umisti(new SipkyNahoruDolu(this), "updown1003", 187, 7, 10, 14);
    ok_ = pridejOk(74, 28);

    // Connected before inicializuj fills the edits, so stored values are clamped too: a scale of
    // 150 ends as 100.
    connect(editDelky_, &QLineEdit::textChanged, this, &CDlgDelkaMeritko::delkaZmenena);
    connect(editMeritka_, &QLineEdit::textChanged, this, &CDlgDelkaMeritko::meritkoZmeneno);
    // An arrow continues from its own position, whatever the edit shows at the moment.
    connect(sipkyDelky_, &SipkyNahoruDolu::posunSeChysta, this, [this](int pozice, int krok) {
        // With the arrows at 20 and 50 typed, a step of 1 gives 21. At 10000 it gives 10001, which
        // delkaZmenena brings back.
        aktualniDelka_ = pozice + krok;
        prepisEdity();
    });
    connect(sipkyMeritka_, &SipkyNahoruDolu::posunSeChysta, this, [this](int pozice, int krok) {
        aktualniMeritko_ = pozice + krok;
        prepisEdity();
    });
}

void CDlgDelkaMeritko::inicializuj(int delka, int meritko, bool rezimPruvodce) {
    sipkyDelky_->nastavRozsah(1, kNejdelsiDraha);
    sipkyMeritka_->nastavRozsah(1, kNejvetsiMeritko);
    aktualniDelka_ = delka;
    aktualniMeritko_ = meritko;
    // Only two zeros together bring in the defaults of 20 metres and 1:32.
    if (delka == 0 && meritko == 0) {
        aktualniDelka_ = 20;
        aktualniMeritko_ = 32;
    }
    sipkyDelky_->nastavPozici(aktualniDelka_);
    sipkyMeritka_->nastavPozici(aktualniMeritko_);
    prepisEdity();
    if (rezimPruvodce) {
        ok_->setText(QStringLiteral("Další ..."));
    }
}

// Typed values are clamped on the spot; only a clamped value moves the arrows' position.
void CDlgDelkaMeritko::delkaZmenena(const QString& novyText) {
    const int zadano = cislo(novyText);
    aktualniDelka_ = std::clamp(zadano, 1, kNejdelsiDraha);
    // Typing 20000 gives 10000; the rewrite calls this handler again, which then finds nothing to
    // clamp and stops.
    if (zadano != aktualniDelka_) {
        sipkyDelky_->nastavPozici(aktualniDelka_);
        prepisEdity();
    }
}

void CDlgDelkaMeritko::meritkoZmeneno(const QString& novyText) {
    const int zadano = cislo(novyText);
    aktualniMeritko_ = std::clamp(zadano, 1, kNejvetsiMeritko);
    if (zadano != aktualniMeritko_) {
        sipkyMeritka_->nastavPozici(aktualniMeritko_);
        prepisEdity();
    }
}

void CDlgDelkaMeritko::prepisEdity() {
    // setText emits textChanged only when the text differs, so rewriting an edit that already
    // shows its value starts no further round.
    editDelky_->setText(text(aktualniDelka_));
    editMeritka_->setText(text(aktualniMeritko_));
}

// Converts to a number and back, so the settings get CisloNaText's spelling, not the typed
// characters.
void CDlgDelkaMeritko::predej(Nastaveni& nastaveni) const {
    nastaveni[MERITKO] = CisloNaText(cislo(editMeritka_->text()));
    nastaveni[DELKA_DRAHY] = CisloNaText(cislo(editDelky_->text()));
}

}  // namespace vorlenta
