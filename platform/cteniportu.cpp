#include "cteniportu.h"

#include "casovace.h"
#include "seriovyport.h"
#include "zaneprazdneni.h"

namespace vorlenta {

CteniPortu::CteniPortu(SeriovyPort& port, Casovace& casovace, QObject* rodic)
    : QObject(rodic), port_(port), casovace_(casovace) {
    casovace_.obsluhuj(CASOVAC_LIMITU_CTENI, [this] { dokonci(); });
    connect(&port_.port(), &QSerialPort::readyRead, this, &CteniPortu::priDatech);
    connect(&port_, &SeriovyPort::ztracen, this, &CteniPortu::priDatech);
}

CteniPortu::~CteniPortu() {
    casovace_.zastav(CASOVAC_LIMITU_CTENI);
    casovace_.obsluhuj(CASOVAC_LIMITU_CTENI, {});
}

bool CteniPortu::zacni(Prijemce prijemce) {
    if (bezi_) {
        return false;
    }
    bezi_ = true;
    ceka_ = true;
    prijemce_ = std::move(prijemce);
    casovace_.spust(CASOVAC_LIMITU_CTENI, INTERVAL_LIMITU_CTENI);
    priDatech();
    return true;
}

void CteniPortu::priDatech() {
    if (!ceka_) {
        return;
    }
    // A port that is gone delivers no more: what came so far is the short block.
    if (!port_.jeOtevreny() || port_.port().bytesAvailable() >= DELKA_CTENI) {
        dokonci();
    }
}

void CteniPortu::dokonci() {
    if (!ceka_) {
        return;
    }
    // The timer repeats; the poll that ends stops it, before anything that could open a box.
    ceka_ = false;
    casovace_.zastav(CASOVAC_LIMITU_CTENI);
    QByteArray blok;
    QSerialPort& port = port_.port();
    if (port.isOpen()) {
        blok = port.read(DELKA_CTENI);
        port.clear(QSerialPort::Input);
        // A full queue has stopped the serial layer's reading; setting its size starts it again.
        port.setReadBufferSize(port.readBufferSize());
    }
    Prijemce prijemce = std::move(prijemce_);
    prijemce_ = nullptr;
    // Busy until the receiver returns, however it returns.
    const Zaneprazdneni zaneprazdneni(bezi_);
    if (prijemce) {
        prijemce(blok);
    }
}

}  // namespace vorlenta
