/*
 * Looks for the end of the race on a timer, writes the results beside the race log and then, if
 * wanted, offers to save a copy. hlidej starts the timer and the first tick that finds the race
 * over stops it, so the end is handled once until hlidej is called again. Both files are written
 * through zapisVysledky.
 */
#include "koneczavodu.h"

#include "casovace.h"
#include "celysoubor.h"
#include "dialogy.h"
#include "kodovani.h"

using vorlenta::Ikona;

KonecZavodu::KonecZavodu(vorlenta::Dialogy& dialogy, vorlenta::Casovace& casovace)
    : dialogy_(dialogy), casovace_(casovace) {}

void KonecZavodu::hlidej() {
    casovace_.spust(vorlenta::CASOVAC_KONCE, vorlenta::INTERVAL_KONCE);
}

void KonecZavodu::restart() {
    casovace_.zastav(vorlenta::CASOVAC_KONCE);
}

// The timer stops before the question: its box runs an event loop in which a running timer
// would ask again.
void KonecZavodu::OnKonecZavodu(bool zavodSkoncil, const std::string& vysledky, int cisloZavodu,
                                const QString& cestaZaznamu, bool zeptat) {
    // Until the end the timer runs on and the path kept from the previous race stays readable.
    if (!zavodSkoncil) {
        return;
    }
    casovace_.zastav(vorlenta::CASOVAC_KONCE);
    automatickeVysledky_ = cestaVysledkuZavodu(cestaZaznamu, cisloZavodu);
    // An empty path, from a race without a log, skips the write; a failed write clears the path,
    // so a non-empty one names a file that was written. The question below comes in either case.
    if (!automatickeVysledky_.isEmpty() && !zapisVysledky(automatickeVysledky_, vysledky)) {
        automatickeVysledky_.clear();
    }
    if (zeptat) {
        ulozVysledky(dialogy_, vysledky);
    }
}

QString KonecZavodu::ulozVysledky(vorlenta::Dialogy& dialogy, const std::string& textVysledku) {
    // No question mark: the question reads as users know it.
    if (!dialogy.otazka(QStringLiteral("Závod již skončil. Přejete si výsledky uložit"),
                        QStringLiteral("Otázka"), Ikona::otazka)) {
        return {};
    }
    return vyberAZapisVysledky(dialogy, textVysledku);
}

QString KonecZavodu::vyberAZapisVysledky(vorlenta::Dialogy& dialogy,
                                         const std::string& textVysledku) {
    for (;;) {
        const QString cesta = dialogy.ulozitSouborBezDotazu(QString::fromUtf16(FILTR_VYSLEDKU));
        if (cesta.isEmpty()) {
            return {};
        }
        if (zapisVysledky(cesta, textVysledku)) {
            return cesta;
        }
        dialogy.zprava(QStringLiteral("Chyba pri vytváření herních výsledků!"),
                       QStringLiteral("Chyba"), Ikona::chyba);
    }
}

QString KonecZavodu::cestaVysledkuZavodu(const QString& cestaZaznamu, int cisloZavodu) {
    if (cestaZaznamu.isEmpty()) {
        return {};
    }
    QString zaklad = cestaZaznamu;
    // Just a trailing ".jsonl", six characters, is cut: for race 2 "zavod.jsonl" gives
    // "zavod-2.csv", while "zavod.log" gives "zavod.log-2.csv".
    if (zaklad.endsWith(QStringLiteral(".jsonl"))) {
        zaklad.chop(6);
    }
    return zaklad + QStringLiteral("-%1.csv").arg(cisloZavodu);
}

bool KonecZavodu::zapisVysledky(const QString& cesta, std::string_view utf8) {
    return vorlenta::zapisCelySoubor(cesta, utf8);
}
