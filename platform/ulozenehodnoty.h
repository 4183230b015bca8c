#pragma once

#include <QString>
#include <QVariant>

namespace vorlenta {

// The program's remembered values: the INI file to load at start-up (organisation "Tamerix",
// the application named after the executable, group "Setting", key "iniFilePath", on Windows
// the same place in the registry as it always was), and beside it, in groups of their own, the
// options beyond the settings files that "Další možnosti ..." sets.
class UlozeneHodnoty {
  public:
    static QString nazevAplikace();

    QString cestaIniSouboru() const;  // empty when none is remembered
    void ulozCestuIniSouboru(const QString& cesta);
    void smazCestuIniSouboru();

    // An option of a page of "Další možnosti ...", in group "Moznosti/<stranka>".
    QVariant moznost(const QString& stranka, const QString& klic,
                     const QVariant& vychozi = {}) const;
    void ulozMoznost(const QString& stranka, const QString& klic, const QVariant& hodnota);
};

}  // namespace vorlenta
