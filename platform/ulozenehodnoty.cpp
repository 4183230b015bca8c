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

}  // namespace vorlenta
