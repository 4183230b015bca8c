/*
 * Reads and writes the remembered values through a QSettings object opened anew for each access,
 * so nothing is cached here and separate instances work on the same store. The first part of the
 * key keeps the start-up path and the page options apart.
 */
#include "ulozenehodnoty.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

namespace vorlenta {

namespace {

const QString kKlic = QStringLiteral("Setting/iniFilePath");

QSettings nastaveni() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tamerix"),
                     UlozeneHodnoty::nazevAplikace());
}

}  // namespace

QString UlozeneHodnoty::nazevAplikace() {
    // Only the last suffix is cut: "vorlenta-2.1.exe" gives "vorlenta-2.1". A renamed executable
    // therefore reads and writes a different store.
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString UlozeneHodnoty::cestaIniSouboru() const {
    return nastaveni().value(kKlic).toString();
}

void UlozeneHodnoty::ulozCestuIniSouboru(const QString& cesta) {
    nastaveni().setValue(kKlic, cesta);
}

void UlozeneHodnoty::smazCestuIniSouboru() {
    nastaveni().remove(kKlic);
}

QVariant UlozeneHodnoty::moznost(const QString& stranka, const QString& klic,
                                 const QVariant& vychozi) const {
    // Both parts go in with one arg call, so a "%2" inside stranka stays plain text.
    return nastaveni().value(QStringLiteral("Moznosti/%1/%2").arg(stranka, klic), vychozi);
}

void UlozeneHodnoty::ulozMoznost(const QString& stranka, const QString& klic,
                                 const QVariant& hodnota) {
    nastaveni().setValue(QStringLiteral("Moznosti/%1/%2").arg(stranka, klic), hodnota);
}

}  // namespace vorlenta
