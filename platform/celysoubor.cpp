/*
 * Passes a path and its text on to zapisTextovySoubor and reduces the detailed result to a bool,
 * with a warning logged on failure.
 */
#include "celysoubor.h"

#include <QDebug>
#include <QFile>

#include "zapissouboru.h"

namespace vorlenta {

bool zapisCelySoubor(const QString& cesta, std::string_view utf8) {
    // The writer takes the path as bytes, so it is encoded the way the system names files.
    const ZapsanySoubor vysledek = zapisTextovySoubor(QFile::encodeName(cesta).toStdString(), utf8);
    if (!vysledek.zapsano()) {
        qWarning().noquote() << QStringLiteral("Soubor \"%1\" nelze zapsat: %2")
                                    .arg(cesta, QString::fromLocal8Bit(vysledek.chyba));
    }
    return vysledek.zapsano();
}

}  // namespace vorlenta
