/*
 * Offers the connected screens for the board and stores the choice by the screen's name, with an
 * empty name for the main screen. The constructor fills the list and selects the stored choice;
 * nothing is written until uloz() is called.
 */
#include "strankaobrazovek.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "obrazovkatabule.h"
#include "ulozenehodnoty.h"

namespace vorlenta {

StrankaObrazovek::StrankaObrazovek(QWidget* rodic) : StrankaMoznosti(rodic) {
    auto* formular = new QFormLayout(this);
    tabule_ = new QComboBox(this);
    tabule_->setObjectName(QStringLiteral("obrazovkaTabule"));
    tabule_->addItem(QStringLiteral("hlavní obrazovka"), QString());
    for (const QScreen* obrazovka : QGuiApplication::screens()) {
        tabule_->addItem(popisObrazovky(*obrazovka), obrazovka->name());
    }
    const QString zvolena = UlozeneHodnoty()
                                .moznost(QString::fromLatin1(STRANKA_OBRAZOVEK),
                                         QString::fromLatin1(KLIC_OBRAZOVKY_TABULE), QString())
                                .toString();
    // The search goes by the stored name, not the label. With nothing stored, the empty name
    // matches the first item.
    const int i = tabule_->findData(zvolena);
    if (i < 0) {
        // A screen not connected now stays chosen for when it is back.
        tabule_->addItem(QStringLiteral("%1 (nepřipojena)").arg(zvolena), zvolena);
    }
    // The item just added for a disconnected screen is the last: with two screens connected the
    // list has items 0 to 2, and it becomes 3.
    tabule_->setCurrentIndex(i >= 0 ? i : tabule_->count() - 1);
    formular->addRow(QStringLiteral("Tabule na obrazovce:"), tabule_);
    auto* popis = new QLabel(
        QStringLiteral("S druhým monitorem (televizí u dráhy) jde tabule na celou zvolenou "
                       "obrazovku a okno večera i ostatní okna zůstávají na obrazovce "
                       "obsluhy. S jednou obrazovkou přijde okno večera před tabuli, když je "
                       "zavoláte, a po zavření je tabule opět vpředu."),
        this);
    popis->setWordWrap(true);
    formular->addRow(popis);
}

// Saves the item's data, so the note about a disconnected screen never gets into the settings.
void StrankaObrazovek::uloz() {
    UlozeneHodnoty().ulozMoznost(QString::fromLatin1(STRANKA_OBRAZOVEK),
                                 QString::fromLatin1(KLIC_OBRAZOVKY_TABULE),
                                 tabule_->currentData().toString());
}

}  // namespace vorlenta
