/*
 * Asks the user where the results go and repeats the save dialog until a write succeeds or the
 * user cancels, and separately derives a results path from the race log's path. An empty path
 * means that nothing was saved or that there is no log.
 */
#include "ulozvysledky.h"

#include <cstdio>

#include "dialogy.h"
#include "zapisvysledku.h"

using vorlenta::Ikona;

QString ulozVysledky(vorlenta::Dialogy& dialogy, const std::string& textVysledku) {
    // No question mark: the question reads as users know it.
    if (!dialogy.otazka(QStringLiteral("Závod již skončil. Přejete si výsledky uložit"),
                        QStringLiteral("Otázka"), Ikona::otazka)) {
        return {};
    }
    // Only a successful write or a cancelled dialog leaves the loop; a failed write shows the
    // message and asks for a path again.
    for (;;) {
        const QString cesta = dialogy.ulozitSoubor(QString::fromUtf16(FILTR_VYSLEDKU));
        if (cesta.isEmpty()) {
            return {};
        }
        QString duvod;
        if (zapisVysledky(cesta, textVysledku, &duvod)) {
            return cesta;
        }
        std::fprintf(stderr, "%s: %s\n", qUtf8Printable(cesta), qUtf8Printable(duvod));
        dialogy.zprava(QStringLiteral("Chyba pri vytváření herních výsledků!"),
                       QStringLiteral("Chyba"), Ikona::chyba);
    }
}

QString cestaVysledkuZavodu(const QString& cestaZaznamu, int cisloZavodu) {
    if (cestaZaznamu.isEmpty()) {
        return {};
    }
    QString zaklad = cestaZaznamu;
    if (zaklad.endsWith(QStringLiteral(".jsonl"))) {
        // The suffix is 6 characters long; a log path without it is kept whole and extended.
        zaklad.chop(6);
    }
    return zaklad + QStringLiteral("-%1.csv").arg(cisloZavodu);
}
