#pragma once

#include <QString>

namespace vorlenta {

// The program's one remembered value, the INI file to load at start-up: organisation
// "Tamerix", the application named after the executable, group "Setting", key "iniFilePath"
// (on Windows the same place in the registry as it always was).
class UlozeneHodnoty {
  public:
    static QString nazevAplikace();

    QString cestaIniSouboru() const;  // empty when none is remembered
    void ulozCestuIniSouboru(const QString& cesta);
    void smazCestuIniSouboru();
};

}  // namespace vorlenta
