/*
 * Loads the carried font files into Qt and sets the sans family as the application's font. The
 * application object must exist before the first registration, as Qt's font database needs it.
 */
#include "pismaprogramu.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace vorlenta {

QString PismaProgramu::bezpatkove() {
    return QStringLiteral("Liberation Sans");
}

QString PismaProgramu::patkove() {
    return QStringLiteral("Liberation Serif");
}

bool PismaProgramu::zaregistruj() {
    // The static's initializer runs on the first call only; its result is remembered, so a failure
    // is not tried again.
    static const bool zaregistrovano = [] {
        bool vse = true;
        for (const char* soubor : {"LiberationSans-Regular", "LiberationSans-Bold",
                                   "LiberationSerif-Regular", "LiberationSerif-Bold"}) {
            const QString cesta = QStringLiteral(":/pisma/%1.ttf").arg(QLatin1String(soubor));
            if (QFontDatabase::addApplicationFont(cesta) < 0) {
                qWarning("Písmo %s se nepodařilo načíst.", qPrintable(cesta));
                // The loop goes on, so one bad file does not keep the other faces out.
                vse = false;
            }
        }
        return vse;
    }();
    return zaregistrovano;
}

bool PismaProgramu::pouzijVAplikaci() {
    const bool vse = zaregistruj();
    // Starting from the current font keeps its size; only the family is replaced.
    QFont pismo = QApplication::font();
    pismo.setFamilies({bezpatkove()});
    QApplication::setFont(pismo);
    return vse;
}

}  // namespace vorlenta
