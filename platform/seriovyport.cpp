#include "seriovyport.h"

#include <QDebug>

#ifdef Q_OS_UNIX
#include <sys/file.h>
#endif

namespace vorlenta {

namespace {

QSerialPort::Parity paritaQt(std::uint8_t kod) {
    switch (kod) {
        case 1:
            return QSerialPort::OddParity;
        case 2:
            return QSerialPort::EvenParity;
        case 3:
            return QSerialPort::MarkParity;
        default:
            return QSerialPort::NoParity;
    }
}

QSerialPort::StopBits stopBityQt(std::uint8_t kod) {
    switch (kod) {
        case 1:
            return QSerialPort::OneAndHalfStop;
        case 2:
            return QSerialPort::TwoStop;
        default:
            return QSerialPort::OneStop;
    }
}

}  // namespace

SeriovyPort::SeriovyPort(QObject* rodic) : QObject(rodic) {
    port_.setReadBufferSize(VELIKOST_FRONTY);
    connect(&port_, &QSerialPort::errorOccurred, this, &SeriovyPort::priChybe);
}

SeriovyPort::Vysledek SeriovyPort::otevri(const QString& zarizeni,
                                          const ParametryPortu& parametry) {
    if (port_.isOpen()) {
        return Vysledek::nelzeOtevrit;
    }
    ++pocetOtevreni_;
    port_.setPortName(zarizeni);
    if (!port_.open(QIODevice::ReadOnly) || !zamkni()) {
        zavri();
        return Vysledek::nelzeOtevrit;
    }
    if (!nastav(parametry)) {
        // Closed, so that a later start can open the port again.
        zavri();
        return Vysledek::chybaNastaveni;
    }
    vypniRizeniLinek();
    return Vysledek::otevren;
}

void SeriovyPort::zavri() {
    zaviraSe_ = false;
    if (port_.isOpen()) {
        port_.close();
    }
    port_.clearError();
}

// The serial layer's own lock file keeps out other programs that honour it; root ignores the
// terminal's exclusive mode, so a lock on the device itself keeps out a second opener too.
bool SeriovyPort::zamkni() {
#ifdef Q_OS_UNIX
    return ::flock(static_cast<int>(port_.handle()), LOCK_EX | LOCK_NB) == 0;
#else
    return true;
#endif
}

bool SeriovyPort::nastav(const ParametryPortu& parametry) {
    // A rate or byte size of 0 comes from a setting that matched nothing: the device has no
    // such line, as a real port refuses it.
    if (parametry.rychlost == 0 || parametry.pocetBitu < 5 || parametry.pocetBitu > 8) {
        return false;
    }
    return port_.setBaudRate(static_cast<qint32>(parametry.rychlost)) &&
           port_.setDataBits(static_cast<QSerialPort::DataBits>(parametry.pocetBitu)) &&
           port_.setParity(paritaQt(parametry.parita)) &&
           port_.setStopBits(stopBityQt(parametry.stopBity)) &&
           port_.setFlowControl(QSerialPort::NoFlowControl);
}

// A pseudo-terminal has no modem lines and refuses these; that refusal is harmless.
void SeriovyPort::vypniRizeniLinek() {
    port_.setDataTerminalReady(false);
    port_.setRequestToSend(false);
    port_.clearError();
}

void SeriovyPort::priChybe(QSerialPort::SerialPortError chyba) {
    if (chyba == QSerialPort::NoError || chyba == QSerialPort::TimeoutError ||
        chyba == QSerialPort::UnsupportedOperationError || !port_.isOpen() || zaviraSe_) {
        return;
    }
    zaviraSe_ = true;
    const quint64 otevreni = pocetOtevreni_;
    qDebug() << "Seriovy port" << port_.portName() << "chyba" << chyba << port_.errorString();
    // Closed from the event loop, not from inside the serial layer's own notification.
    QMetaObject::invokeMethod(
        this,
        [this, otevreni] {
            if (otevreni == pocetOtevreni_ && port_.isOpen()) {
                zavri();
                emit ztracen();
            }
        },
        Qt::QueuedConnection);
}

}  // namespace vorlenta
