#include "dlgcheckconfig.h"

#include <QLabel>
#include <QPushButton>

namespace vorlenta {

namespace {

QPushButton* volba(QWidget* rodic, const QString& text) {
    auto* tlacitko = new QPushButton(text, rodic);
    // None of the three is the default: Enter alone must not pick a way on.
    tlacitko->setAutoDefault(false);
    return tlacitko;
}

}  // namespace

// Escape and the close box end the dialog with 0, so they act as "Zrušit"; they can never
// start a load, not even while the load button is disabled.
CDlgCheckConfig::CDlgCheckConfig(bool kontrolaPriUkladani, QWidget* rodic)
    : DialogVorlenty(QStringLiteral("Nekompletní nastavení ..."), 188, 78, rodic) {
    auto* text = umisti(
        new QLabel(QStringLiteral("Nastavení není kompletní. Jak má systém pokračovat?"), this),
        "text", 4, 4, 180, 16);
    // Two lines where the face is wider than the one the dialog was drawn for.
    text->setWordWrap(true);
    text->setAlignment(Qt::AlignCenter);
    auto* pruvodce = umisti(volba(this, QStringLiteral("Spustit konfiguračního průvodce ...")),
                            "button2025", 34, 24, 120, 14);
    auto* nahrat =
        umisti(volba(this, QStringLiteral("Nahrát ze souboru ...")), "button2024", 34, 42, 120, 14);
    auto* zrusit = umisti(volba(this, QStringLiteral("Zrušit")), "button2026", 34, 60, 120, 14);
    nahrat->setEnabled(!kontrolaPriUkladani);
    connect(pruvodce, &QPushButton::clicked, this, [this] { done(PRUVODCE); });
    connect(nahrat, &QPushButton::clicked, this, [this] { done(NAHRAT); });
    connect(zrusit, &QPushButton::clicked, this, [this] { done(ZRUSIT); });
}

}  // namespace vorlenta
