/*
 * Joins the serial port, its reader and the message boxes. A successful open restarts the reader
 * and remembers the device with its parameters, and obnovPoVypadku() opens that same pair again
 * without showing a box.
 */
#include "seriovykanal.h"

#include "dialogy.h"
#include "nastaveni.h"

namespace vorlenta {

SeriovyKanal::SeriovyKanal(Dialogy& dialogy, Casovace& casovace, QObject* rodic)
    : QObject(rodic), dialogy_(dialogy), cteni_(port_, casovace) {}

bool SeriovyKanal::OtevriSeriovyPort(const Nastaveni& nastaveni) {
    const QString zarizeni = nazevZarizeni(nastaveni[KOMUNIKACNI_PORT]);
    const ParametryPortu parametry = sestavParametryPortu(nastaveni);
    switch (port_.otevri(zarizeni, parametry)) {
        case SeriovyPort::Vysledek::otevren:
            cteni_.novyZacatek();
            // Remembered only after success, so a failed attempt leaves the last working pair for
            // obnovPoVypadku().
            zarizeni_ = zarizeni;
            parametry_ = parametry;
            bylOtevren_ = true;
            return true;
        case SeriovyPort::Vysledek::nelzeOtevrit:
            dialogy_.zprava(QStringLiteral("Komunikační port nelze otevřít!"),
                            QStringLiteral("Chyba"), Ikona::varovani);
            return false;
        case SeriovyPort::Vysledek::chybaNastaveni:
            dialogy_.zprava(QStringLiteral("Nastala chyba při komunikaci se sériovým portem!"),
                            QStringLiteral("Chyba"), Ikona::varovani);
            return false;
    }
    return false;
}

bool SeriovyKanal::obnovPoVypadku() {
    if (port_.jeOtevreny()) {
        return true;
    }
    if (!bylOtevren_) {
        return false;
    }
    // A failing port counts as not open while its queued close still waits, and otevri() refuses a
    // port that is open underneath.
    port_.zavri();
    if (port_.otevri(zarizeni_, parametry_) != SeriovyPort::Vysledek::otevren) {
        return false;
    }
    cteni_.novyZacatek();
    return true;
}

}  // namespace vorlenta
