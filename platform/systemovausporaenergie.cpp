#include "systemovausporaenergie.h"

#include <QCoreApplication>
#include <QDebug>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#endif

namespace vorlenta {

#ifdef Q_OS_WIN

namespace {

struct Dvojice {
    UINT zjisti;
    UINT nastav;
};
constexpr std::array<Dvojice, 3> kDvojice = {
    {{SPI_GETLOWPOWERTIMEOUT, SPI_SETLOWPOWERTIMEOUT},
     {SPI_GETPOWEROFFTIMEOUT, SPI_SETPOWEROFFTIMEOUT},
     {SPI_GETSCREENSAVETIMEOUT, SPI_SETSCREENSAVETIMEOUT}}};

}  // namespace

bool SystemovaUsporaEnergie::pozastav() {
    bool vse = true;
    for (std::size_t i = 0; i < kDvojice.size(); ++i) {
        int hodnota = 0;
        if (!casyUlozeny_) {
            if (!SystemParametersInfoA(kDvojice[i].zjisti, 0, &hodnota, 0)) {
                vse = false;
            }
            puvodniCasyUspory_[i] = hodnota;
        }
        qDebug("%d = %d\n", static_cast<int>(kDvojice[i].zjisti), puvodniCasyUspory_[i]);
        if (!SystemParametersInfoA(kDvojice[i].nastav, 0, nullptr, 0)) {
            vse = false;
        }
    }
    casyUlozeny_ = true;
    pozastaveno_ = true;
    return vse;
}

void SystemovaUsporaEnergie::obnov() {
    if (!pozastaveno_) {
        return;
    }
    for (std::size_t i = 0; i < kDvojice.size(); ++i) {
        if (!SystemParametersInfoA(kDvojice[i].nastav, static_cast<UINT>(puvodniCasyUspory_[i]),
                                   nullptr, 0)) {
            qDebug("%d = chyba\n", static_cast<int>(kDvojice[i].nastav));
        }
    }
    pozastaveno_ = false;
}

#else

namespace {

const QString kSluzba = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kCesta = QStringLiteral("/org/freedesktop/ScreenSaver");

// A desktop that does not answer must not hold up the start.
constexpr int kLimitVolaniMs = 3000;

}  // namespace

bool SystemovaUsporaEnergie::pozastav() {
    if (pozastaveno_) {
        return true;
    }
    QDBusInterface setric(kSluzba, kCesta, kSluzba, QDBusConnection::sessionBus());
    setric.setTimeout(kLimitVolaniMs);
    const QDBusReply<uint> odpoved =
        setric.call(QStringLiteral("Inhibit"), QCoreApplication::applicationName(),
                    QStringLiteral("Probíhá závod"));
    if (!odpoved.isValid()) {
        qDebug().noquote() << "Inhibit = " + odpoved.error().message();
        return false;
    }
    cookie_ = odpoved.value();
    pozastaveno_ = true;
    qDebug().noquote() << QStringLiteral("Inhibit = %1").arg(cookie_);
    return true;
}

void SystemovaUsporaEnergie::obnov() {
    if (!pozastaveno_) {
        return;
    }
    pozastaveno_ = false;
    QDBusInterface setric(kSluzba, kCesta, kSluzba, QDBusConnection::sessionBus());
    setric.setTimeout(kLimitVolaniMs);
    const QDBusReply<void> odpoved = setric.call(QStringLiteral("UnInhibit"), cookie_);
    if (!odpoved.isValid()) {
        qDebug().noquote() << "UnInhibit = " + odpoved.error().message();
    }
}

#endif

SystemovaUsporaEnergie::~SystemovaUsporaEnergie() {
    obnov();
}

}  // namespace vorlenta
