/*
 * Resolves a file path by trying candidate places in order and taking the first that holds a file.
 * Both public searches end in the same walk through the data folders and replace its empty result
 * with their own fallback path, so a miss shows only when the caller opens the file.
 */
#include "umistenisouboru.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

// The data folder as the installation lays it out, relative to the executable's folder;
// set by the build from its install directories.
#ifndef VORLENTA_DATA_Z_PROGRAMU
#define VORLENTA_DATA_Z_PROGRAMU "../share/vorlenta"
#endif

namespace vorlenta {

namespace {

const QString kNazevProgramu = QStringLiteral("vorlenta");

bool existuje(const QString& cesta) {
    // A folder of the same name does not count as found.
    return QFileInfo(cesta).isFile();
}

}  // namespace

QStringList UmisteniSouboru::datoveSlozky() {
    // cleanPath folds the "..": with the default, a program in /opt/v/bin gets
    // /opt/v/share/vorlenta. The duplicate test below compares plain text and would miss an
    // unfolded path.
    QStringList slozky{QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                                           .filePath(QStringLiteral(VORLENTA_DATA_Z_PROGRAMU)))};
    for (const QString& slozka :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString nase = QDir(slozka).filePath(kNazevProgramu);
        if (!slozky.contains(nase)) {
            slozky.append(nase);
        }
    }
    return slozky;
}

QString UmisteniSouboru::najdiVDatech(const QString& cesta) {
    for (const QString& slozka : datoveSlozky()) {
        const QString kandidat = QDir(slozka).filePath(cesta);
        if (existuje(kandidat)) {
            return kandidat;
        }
    }
    return {};
}

QString UmisteniSouboru::najdi(const QString& cesta) {
    // A hit in the working folder comes back still relative, so it holds only while that folder
    // stays current.
    if (QDir::isAbsolutePath(cesta) || existuje(cesta)) {
        return cesta;
    }
    const QString vedleProgramu = QDir(QCoreApplication::applicationDirPath()).filePath(cesta);
    if (existuje(vedleProgramu)) {
        return vedleProgramu;
    }
    const QString vDatech = najdiVDatech(cesta);
    return vDatech.isEmpty() ? cesta : vDatech;
}

QString UmisteniSouboru::najdiVedleProgramu(const QString& cesta) {
    const QString vedleProgramu = QDir(QCoreApplication::applicationDirPath()).filePath(cesta);
    if (existuje(vedleProgramu)) {
        return vedleProgramu;
    }
    const QString vDatech = najdiVDatech(cesta);
    return vDatech.isEmpty() ? vedleProgramu : vDatech;
}

}  // namespace vorlenta
