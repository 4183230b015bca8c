#include "cteniportu.h"

#include "casovace.h"
#include "seriovyport.h"

namespace vorlenta {

namespace {

// A full queue has stopped the serial layer's reading; setting its size starts it again.
void ctiDal(QSerialPort& port) {
    port.setReadBufferSize(port.readBufferSize());
}

}  // namespace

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
    if (bezi()) {
        return false;
    }
    ceka_ = true;
    prijemce_ = std::move(prijemce);
    casovace_.spust(CASOVAC_LIMITU_CTENI, INTERVAL_LIMITU_CTENI);
    priDatech();
    return true;
}

void CteniPortu::ctiPrubezne(Prijemce zaznamy) {
    zaznamy_ = std::move(zaznamy);
    spojovac_.znovu();
    prijate_.clear();
}

void CteniPortu::priDatech() {
    if (zaznamy_) {
        ctiZaznamy();
    }
    if (!ceka_) {
        return;
    }
    // A port that is gone delivers no more: what came so far is the short block.
    if (!port_.jeOtevreny() || (!zaznamy_ && port_.port().bytesAvailable() >= DELKA_CTENI)) {
        dokonci();
    }
}

void CteniPortu::ctiZaznamy() {
    QSerialPort& port = port_.port();
    if (!port.isOpen() || port.bytesAvailable() == 0) {
        return;
    }
    const bool plna = port.bytesAvailable() >= port.readBufferSize();
    const QByteArray bajty = port.readAll();
    if (plna) {
        ctiDal(port);
    }
    const std::string cele = spojovac_.pridej(
        std::string_view(bajty.constData(), static_cast<std::size_t>(bajty.size())));
    if (cele.empty()) {
        return;
    }
    // Records still waiting end with the record end these begin with.
    prijate_.append(cele.data() + (prijate_.isEmpty() ? 0 : 2),
                    static_cast<qsizetype>(cele.size()) - (prijate_.isEmpty() ? 0 : 2));
    // The line spoke: a poll that waited for it is over.
    if (ceka_) {
        ceka_ = false;
        casovace_.zastav(CASOVAC_LIMITU_CTENI);
        prijemce_ = nullptr;
    }
    predejPozdeji();
}

void CteniPortu::dokonci() {
    if (zaznamy_) {
        // Whatever has come in is read first: whole records end the poll as the line spoke.
        ctiZaznamy();
    }
    if (!ceka_) {
        return;
    }
    // The timer repeats; the poll that ends stops it.
    ceka_ = false;
    casovace_.zastav(CASOVAC_LIMITU_CTENI);
    blok_ = vezmiBlok();
    hotovo_ = true;
    predejPozdeji();
}

QByteArray CteniPortu::vezmiBlok() {
    if (zaznamy_) {
        // The line fell silent or was lost in the middle of a record, which can no longer be
        // completed: the poll gets its bytes.
        QByteArray zbytek = QByteArray::fromStdString(spojovac_.zbytek());
        spojovac_.znovu();
        return zbytek;
    }
    QSerialPort& port = port_.port();
    if (!port.isOpen()) {
        return {};
    }
    QByteArray blok = port.read(DELKA_CTENI);
    port.clear(QSerialPort::Input);
    ctiDal(port);
    return blok;
}

void CteniPortu::predejPozdeji() {
    if (!std::exchange(predani_, true)) {
        QMetaObject::invokeMethod(this, &CteniPortu::predej, Qt::QueuedConnection);
    }
}

// Records first: they came before the silence that ended a poll.
void CteniPortu::predej() {
    predani_ = false;
    if (!prijate_.isEmpty() && zaznamy_) {
        const QByteArray zaznamy = std::exchange(prijate_, {});
        // A copy: the receiver may change the receiver.
        const Prijemce prijemceZaznamu = zaznamy_;
        prijemceZaznamu(zaznamy);
    }
    if (std::exchange(hotovo_, false)) {
        const QByteArray blok = std::exchange(blok_, {});
        const Prijemce prijemce = std::exchange(prijemce_, nullptr);
        // No longer busy: polls that a box of the receiver lets through read on.
        if (prijemce) {
            prijemce(blok);
        }
    }
}

}  // namespace vorlenta
