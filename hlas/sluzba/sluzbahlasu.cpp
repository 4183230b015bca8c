#include "sluzbahlasu.h"

#include <QTimer>

#include "dialogy.h"
#include "prehravaczvuku.h"

namespace vorlenta {

SluzbaHlasu::SluzbaHlasu(const PrenosZavodu& prenos, const PrehravacZvuku& zvuky, Dialogy& dialogy,
                         bool zapnoutProBeh, QObject* rodic)
    : QObject(rodic),
      dialogy_(dialogy),
      hlas_(prenos, mluvci_, [&zvuky] { return zvuky.hraje(); }),
      zapnoutProBeh_(zapnoutProBeh) {
    connect(&zvuky, &PrehravacZvuku::dohral, &hlas_, &HlasZavodu::zvukDohral);
    connect(&mluvci_, &MluvciEspeak::selhani, this, &SluzbaHlasu::nedostupny);
    // From the event loop: a box about a missing speech engine belongs over the window, which
    // is being built now.
    QTimer::singleShot(0, this, &SluzbaHlasu::nactiMoznosti);
}

void SluzbaHlasu::nactiMoznosti() {
    MoznostiHlasu moznosti = MoznostiHlasu::nacti();
    moznosti.zapnuto = (moznosti.zapnuto || zapnoutProBeh_) && !nedostupny_;
    if (moznosti.zapnuto && !MluvciEspeak::dostupny()) {
        nedostupny(QStringLiteral("program espeak-ng nebyl nalezen"));
        return;
    }
    hlas_.nastav(moznosti);
}

void SluzbaHlasu::nedostupny(const QString& duvod) {
    MoznostiHlasu moznosti = hlas_.moznosti();
    moznosti.zapnuto = false;
    hlas_.nastav(moznosti);
    if (std::exchange(nedostupny_, true)) {
        return;
    }
    dialogy_.zprava(QStringLiteral("Hlas není k dispozici: %1. Závod poběží bez hlasu.\n\n"
                                   "Hlas potřebuje program espeak-ng s českým hlasem "
                                   "(balíček espeak-ng).")
                        .arg(duvod),
                    QStringLiteral("Hlas"), Ikona::informace);
}

}  // namespace vorlenta
