#pragma once

#include <QObject>
#include <QString>

#include "hlaszavodu.h"
#include "mluvciespeak.h"

namespace vorlenta {

class Dialogy;
class PrehravacZvuku;
class PrenosZavodu;

// The voice as the program runs it: espeak-ng behind the race feed, quiet while the race's own
// sounds play, with the options of the page "Hlas" (or --hlas, which turns it on for the run).
// Without the speech engine the program says once that the voice is not available, and the
// race goes on without it.
class SluzbaHlasu : public QObject {
    Q_OBJECT
  public:
    SluzbaHlasu(const PrenosZavodu& prenos, const PrehravacZvuku& zvuky, Dialogy& dialogy,
                bool zapnoutProBeh, QObject* rodic = nullptr);

    // Takes the remembered options (after the page's OK).
    void nactiMoznosti();

    const HlasZavodu& hlas() const { return hlas_; }
    const MluvciEspeak& mluvci() const { return mluvci_; }

  private:
    void nedostupny(const QString& duvod);

    Dialogy& dialogy_;
    MluvciEspeak mluvci_;
    HlasZavodu hlas_;
    bool zapnoutProBeh_;
    bool nedostupny_ = false;  // said once; the voice stays off for the run
};

}  // namespace vorlenta
