/*
 * Copies the files found directly under the resource path :/vysilani into a folder, creating it if
 * needed and stopping at the first failure.
 */
#include "strankyobrazovky.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>

namespace vorlenta {

QString StrankyObrazovky::zapis(const QString& slozka) {
    if (!QDir().mkpath(slozka)) {
        return QStringLiteral("Složku %1 nelze vytvořit.").arg(slozka);
    }
    QDirIterator soubory(QStringLiteral(":/vysilani"), QDir::Files);
    while (soubory.hasNext()) {
        const QString zdroj = soubory.next();
        QFile vstup(zdroj);
        // QSaveFile replaces the target only at commit(), so a failed write leaves the previous
        // file whole; files committed before it stay.
        QSaveFile vystup(QDir(slozka).filePath(soubory.fileName()));
        if (!vstup.open(QIODevice::ReadOnly) || !vystup.open(QIODevice::WriteOnly) ||
            vystup.write(vstup.readAll()) < 0 || !vystup.commit()) {
            return QStringLiteral("Soubor %1 nelze zapsat: %2")
                .arg(vystup.fileName(), vystup.errorString());
        }
    }
    return {};
}

}  // namespace vorlenta
