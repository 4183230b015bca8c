#pragma once

#include <QObject>
#include <QString>

#include "hlaszavodu.h"
#include "mluvciespeak.h"

namespace vorlenta {

class Oznameni;
class PrehravacZvuku;
class PrenosZavodu;

// The voice as the program runs it: espeak-ng behind the race feed, quiet while the race's own
// sounds play, with the options of the page "Hlas" (or --hlas, which turns it on for the run).
// Without the speech engine it says once that the voice is not available, and the race goes on
// without it; a phrase given up (a render that hung, an output that did not start) is told once
// for the run, and the voice goes on with the next phrase. It takes the options first when
// nactiMoznosti() is called: the notice of a missing speech engine belongs over the window, which
// is built before that.
class SluzbaHlasu : public QObject {
    Q_OBJECT
  public:
    // slozkaMezipameti: where the rendered pieces are kept.
    SluzbaHlasu(const PrenosZavodu& prenos, const PrehravacZvuku& zvuky, Oznameni& oznameni,
                bool zapnoutProBeh, const QString& slozkaMezipameti, QObject* rodic = nullptr);

    // Takes the remembered options (at the start, and after the page's OK).
    void nactiMoznosti();

    const HlasZavodu& hlas() const { return hlas_; }
    HlasZavodu& hlas() { return hlas_; }
    const MluvciEspeak& mluvci() const { return mluvci_; }
    MluvciEspeak& mluvci() { return mluvci_; }

  private:
    void nedostupny(const QString& duvod);
    void zaseknuti(const QString& duvod);

    Oznameni& oznameni_;
    MluvciEspeak mluvci_;
    HlasZavodu hlas_;
    bool zapnoutProBeh_;
    bool nedostupny_ = false;  // said once; the voice stays off for the run
    bool zaseknutiOhlaseno_ = false;
};

}  // namespace vorlenta
