/*
 * Joins the speech side to the race feed and decides when the voice may be on. Two flags last for
 * the run: one keeps the voice off after the speech engine has failed, the other only stops
 * repeated notices of a stuck phrase. Failures arrive as signals of mluvci_, options through
 * nactiMoznosti().
 */
#include "sluzbahlasu.h"

#include "oznameni.h"
#include "prehravaczvuku.h"

namespace vorlenta {

SluzbaHlasu::SluzbaHlasu(const PrenosZavodu& prenos, const PrehravacZvuku& zvuky,
                         Oznameni& oznameni, bool zapnoutProBeh, const QString& slozkaMezipameti,
                         QObject* rodic)
    : QObject(rodic),
      oznameni_(oznameni),
      mluvci_(slozkaMezipameti),
      hlas_(prenos, mluvci_, [&zvuky] { return zvuky.hraje(); }),
      zapnoutProBeh_(zapnoutProBeh) {
    connect(&zvuky, &PrehravacZvuku::dohral, &hlas_, &HlasZavodu::zvukDohral);
    connect(&mluvci_, &MluvciEspeak::selhani, this, &SluzbaHlasu::nedostupny);
    connect(&mluvci_, &MluvciEspeak::zaseknuti, this, &SluzbaHlasu::zaseknuti);
}

void SluzbaHlasu::zaseknuti(const QString& duvod) {
    if (std::exchange(zaseknutiOhlaseno_, true)) {
        return;
    }
    oznameni_.oznam(QStringLiteral("Hlas se zasekl: %1. Fráze byla vynechána, hlas pokračuje "
                                   "další frází.")
                        .arg(duvod),
                    QStringLiteral("Hlas"), Ikona::varovani);
}

void SluzbaHlasu::nactiMoznosti() {
    MoznostiHlasu moznosti = MoznostiHlasu::nacti();
    // After a failure nedostupny_ outweighs both the remembered option and zapnoutProBeh_, so
    // taking the options again cannot bring the voice back.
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
    // The voice is switched off before the flag is tested: a repeated failure still turns it off,
    // and only the notice is dropped.
    hlas_.nastav(moznosti);
    if (std::exchange(nedostupny_, true)) {
        return;
    }
    oznameni_.oznam(QStringLiteral("Hlas není k dispozici: %1. Závod poběží bez hlasu.\n\n"
                                   "Hlas potřebuje program espeak-ng s českým hlasem "
                                   "(balíček espeak-ng).")
                        .arg(duvod),
                    QStringLiteral("Hlas"), Ikona::informace);
}

}  // namespace vorlenta
