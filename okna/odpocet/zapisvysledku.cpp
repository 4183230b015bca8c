#include "zapisvysledku.h"

#include <QSaveFile>

#include "kodovani.h"

bool zapisVysledky(const QString& cesta, std::string_view utf8, QString* duvod) {
    QSaveFile soubor(cesta);
    const std::string bajty = vorlenta::utf8NaCp1250(utf8);
    const bool zapsano = soubor.open(QIODevice::WriteOnly) &&
                         soubor.write(bajty.data(), static_cast<qint64>(bajty.size())) ==
                             static_cast<qint64>(bajty.size()) &&
                         soubor.commit();
    if (!zapsano && duvod) {
        *duvod = soubor.errorString();
    }
    return zapsano;
}
