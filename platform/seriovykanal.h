#pragma once

#include <QObject>

#include "cteniportu.h"
#include "parametryportu.h"
#include "seriovyport.h"

namespace vorlenta {

class Casovace;
class Dialogy;
class Nastaveni;

// The line to the track unit as the race uses it: opened from the settings with its two error
// boxes, polled block by block or read as the records arrive, and opened again with the same
// settings after the device was lost and came back.
class SeriovyKanal : public QObject {
    Q_OBJECT
  public:
    // The polls wait for their blocks on timer 9 of the given timers.
    SeriovyKanal(Dialogy& dialogy, Casovace& casovace, QObject* rodic = nullptr);

    // Opens the port named by the settings; on failure the box has been shown.
    bool OtevriSeriovyPort(const Nastaveni& nastaveni);
    void zavri() { port_.zavri(); }
    bool jeOtevreny() const { return port_.jeOtevreny(); }

    // A poll; false while the previous one still waits for the line.
    bool zacniCteni(CteniPortu::Prijemce prijemce) { return cteni_.zacni(std::move(prijemce)); }
    bool cteniBezi() const { return cteni_.bezi(); }
    // Fast reading: every whole record to `zaznamy` as it arrives (see CteniPortu); an empty
    // receiver polls blocks again.
    void ctiPrubezne(CteniPortu::Prijemce zaznamy) { cteni_.ctiPrubezne(std::move(zaznamy)); }

    // After a lost device: the port of the last successful open, with its settings, if it is
    // back. Says nothing when it is not; the next poll is then short again.
    bool obnovPoVypadku();

    SeriovyPort& port() { return port_; }

  private:
    Dialogy& dialogy_;
    SeriovyPort port_;
    CteniPortu cteni_;
    QString zarizeni_;
    ParametryPortu parametry_;
    bool bylOtevren_ = false;
};

}  // namespace vorlenta
