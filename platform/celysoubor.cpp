#include "celysoubor.h"

#include <QDebug>
#include <QSaveFile>

namespace vorlenta {

namespace {

bool selhani(const QSaveFile& soubor) {
    qWarning().noquote() << QStringLiteral("Soubor \"%1\" nelze zapsat: %2")
                                .arg(soubor.fileName(), soubor.errorString());
    return false;
}

}  // namespace

bool zapisCelySoubor(const QString& cesta, const QByteArray& obsah) {
    QSaveFile soubor(cesta);
    if (!soubor.open(QIODevice::WriteOnly)) {
        return selhani(soubor);
    }
    if (soubor.write(obsah) != obsah.size()) {
        const bool vysledek = selhani(soubor);
        soubor.cancelWriting();
        return vysledek;
    }
    if (!soubor.commit()) {
        return selhani(soubor);
    }
    return true;
}

}  // namespace vorlenta
