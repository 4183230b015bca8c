#pragma once

#include <QObject>
#include <QSerialPort>

#include "parametryportu.h"

namespace vorlenta {

// The track unit's line: opened for reading only and exclusively, no flow control, DTR and RTS
// inactive. When the device goes away the port closes itself at the first error, instead of
// letting the serial layer report the same error again and again.
class SeriovyPort : public QObject {
    Q_OBJECT
  public:
    enum class Vysledek { otevren, nelzeOtevrit, chybaNastaveni };

    // The input queue: what arrives while no poll reads is kept up to this size.
    static constexpr qint64 VELIKOST_FRONTY = 1024;

    explicit SeriovyPort(QObject* rodic = nullptr);

    Vysledek otevri(const QString& zarizeni, const ParametryPortu& parametry);
    void zavri();
    // Open and not already failing.
    bool jeOtevreny() const { return port_.isOpen() && !zaviraSe_; }
    QSerialPort& port() { return port_; }

  signals:
    // The device reported an error and the port was closed.
    void ztracen();

  private:
    bool zamkni();
    bool nastav(const ParametryPortu& parametry);
    void vypniRizeniLinek();
    void priChybe(QSerialPort::SerialPortError chyba);

    QSerialPort port_;
    bool zaviraSe_ = false;
    quint64 pocetOtevreni_ = 0;  // a late close must not hit a port opened again since
};

}  // namespace vorlenta
