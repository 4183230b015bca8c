/*
 * Finds the board's screen by its stored name, and from that choice a different screen for
 * obrazovkaObsluhy. No result is kept here between calls, so each one goes by the screens
 * connected at that moment.
 */
#include "obrazovkatabule.h"

#include <QGuiApplication>
#include <QScreen>

#include "ulozenehodnoty.h"

namespace vorlenta {

QScreen* obrazovkaTabule() {
    const QString nazev = UlozeneHodnoty()
                              .moznost(QString::fromLatin1(STRANKA_OBRAZOVEK),
                                       QString::fromLatin1(KLIC_OBRAZOVKY_TABULE), QString())
                              .toString();
    if (!nazev.isEmpty()) {
        for (QScreen* obrazovka : QGuiApplication::screens()) {
            if (obrazovka->name() == nazev) {
                return obrazovka;
            }
        }
    }
    // No name is stored, or no connected screen bears it.
    return QGuiApplication::primaryScreen();
}

QScreen* obrazovkaObsluhy() {
    const QScreen* tabule = obrazovkaTabule();
    QScreen* primarni = QGuiApplication::primaryScreen();
    if (primarni != tabule) {
        return primarni;
    }
    // The board has the primary screen, so the first other one is taken; with a single screen the
    // result is null.
    for (QScreen* obrazovka : QGuiApplication::screens()) {
        if (obrazovka != tabule) {
            return obrazovka;
        }
    }
    return nullptr;
}

QString popisObrazovky(const QScreen& obrazovka) {
    // Device-independent pixels: a 3840 × 2160 screen scaled by 2 reads "1920 × 1080".
    const QSize velikost = obrazovka.geometry().size();
    QString popis = QStringLiteral("%1 (%2 × %3")
                        .arg(obrazovka.name())
                        .arg(velikost.width())
                        .arg(velikost.height());
    if (&obrazovka == QGuiApplication::primaryScreen()) {
        popis += QStringLiteral(", hlavní");
    }
    return popis + QLatin1Char(')');
}

}  // namespace vorlenta
