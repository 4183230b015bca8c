/*
 * Builds one row of the strip as an icon, a wrapped text and one or two buttons, and carries the
 * user's click back. Whether a callback was given decides the kind of row, and with it the name,
 * the colours and the buttons. A click goes through odpovez(), which first hands the answer to the
 * callback and then emits hotovo, on which the strip removes the row.
 */
#include "radekoznameni.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace vorlenta {

namespace {

struct VzhledOznameni {
    QStyle::StandardPixmap ikona;
    const char* pozadi;
    const char* okraj;
};

// A notice with no icon of its own looks like information, which shares its colours with a
// question and differs only in the picture.
VzhledOznameni vzhled(Ikona ikona) {
    switch (ikona) {
        case Ikona::chyba:
            return {QStyle::SP_MessageBoxCritical, "#fde2e1", "#c62828"};
        case Ikona::varovani:
            return {QStyle::SP_MessageBoxWarning, "#fff4ce", "#b58100"};
        case Ikona::otazka:
            return {QStyle::SP_MessageBoxQuestion, "#e3effd", "#1f5fa8"};
        case Ikona::informace:
        case Ikona::zadna:
            break;
    }
    return {QStyle::SP_MessageBoxInformation, "#e3effd", "#1f5fa8"};
}

}  // namespace

// The kind is kept in otazka_ because odpovez() empties odpoved_, and jeOtazka() must stay true
// for an answered row until it is removed.
RadekOznameni::RadekOznameni(const QString& text, const QString& titulek, Ikona ikona,
                             Oznameni::Odpoved odpoved, QWidget* rodic)
    : QFrame(rodic),
      popis_(popisOznameni(titulek, text)),
      odpoved_(std::move(odpoved)),
      otazka_(static_cast<bool>(odpoved_)) {
    // Set before the style sheet, which selects the row by this name. QLabel is a QFrame too, so a
    // rule without the name would draw the border around the icon and the text as well.
    setObjectName(jeOtazka() ? QStringLiteral("otazka") : QStringLiteral("oznameni"));
    setFocusPolicy(Qt::NoFocus);
    const VzhledOznameni v = vzhled(jeOtazka() ? Ikona::otazka : ikona);
    setStyleSheet(QStringLiteral("QFrame#%1 { background: %2; border: 1px solid %3; } "
                                 "QLabel { color: #1a1a1a; background: transparent; }")
                      .arg(objectName(), QLatin1String(v.pozadi), QLatin1String(v.okraj)));
    auto* rozvrzeni = new QHBoxLayout(this);
    rozvrzeni->setContentsMargins(6, 3, 6, 3);
    auto* obrazek = new QLabel(this);
    const int velikost = style()->pixelMetric(QStyle::PM_SmallIconSize);
    obrazek->setPixmap(style()->standardIcon(v.ikona).pixmap(velikost, velikost));
    rozvrzeni->addWidget(obrazek, 0, Qt::AlignTop);
    auto* popisek = new QLabel(this);
    popisek->setObjectName(QStringLiteral("textOznameni"));
    // Names, file names and errors: as they are, never as markup.
    popisek->setTextFormat(Qt::PlainText);
    popisek->setWordWrap(true);
    popisek->setText(popis_);
    rozvrzeni->addWidget(popisek, 1);
    if (jeOtazka()) {
        rozvrzeni->addWidget(tlacitko(QStringLiteral("Ano"), QStringLiteral("ano"), true));
        rozvrzeni->addWidget(tlacitko(QStringLiteral("Ne"), QStringLiteral("ne"), false));
    } else {
        // The false goes nowhere: a notice has no callback, so the click only closes the row.
        rozvrzeni->addWidget(tlacitko(QStringLiteral("Zavřít"), QStringLiteral("zavrit"), false));
    }
}

// "Zvuk" and "chybí soubor" give "Zvuk: chybí soubor"; an empty caption gives the text alone,
// without the colon. PasOznameni compares these strings to find a repeated notice.
QString RadekOznameni::popisOznameni(const QString& titulek, const QString& text) {
    return titulek.isEmpty() ? text : titulek + QStringLiteral(": ") + text;
}

// A click answers; a button never takes the focus, so the space bar and the numbers stay the
// race director's.
QWidget* RadekOznameni::tlacitko(const QString& text, const QString& nazev, bool ano) {
    auto* tlacitko = new QPushButton(text, this);
    tlacitko->setObjectName(nazev);
    tlacitko->setFocusPolicy(Qt::NoFocus);
    tlacitko->setAutoDefault(false);
    connect(tlacitko, &QPushButton::clicked, this, [this, ano] { odpovez(ano); });
    return tlacitko;
}

// Once: a second click before the row has gone changes nothing.
void RadekOznameni::odpovez(bool ano) {
    // The flag is set before the callback runs, so a click that arrives during the callback is
    // ignored too.
    if (std::exchange(hotovo_, true)) {
        return;
    }
    if (Oznameni::Odpoved odpoved = std::exchange(odpoved_, nullptr)) {
        odpoved(ano);
    }
    emit hotovo(this);
}

}  // namespace vorlenta
