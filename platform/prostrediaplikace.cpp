#include "prostrediaplikace.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include "pismaprogramu.h"

namespace vorlenta {

ProstrediAplikace::ProstrediAplikace() {
    // Race logs go to the same vendor's folder as the remembered settings file.
    QCoreApplication::setOrganizationName(QStringLiteral("Tamerix"));
    if (prekladQt_.load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qtbase"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&prekladQt_);
    }
    PismaProgramu::pouzijVAplikaci();
}

}  // namespace vorlenta
