/*
 * Holds off the screen saver between pozastav() and obnov(), with a separate implementation for
 * each platform. On Windows the timeouts are saved, set to 0 and written back by obnov().
 * Elsewhere pozastav() sends Inhibit over D-Bus and returns at once; the answer brings a cookie
 * that UnInhibit must give back. Both the object and the pending answer share the Inhibice state,
 * so a release works whichever comes first, the answer or obnov().
 */
#include "systemovausporaenergie.h"

#include <QCoreApplication>
#include <QDebug>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace vorlenta {

#ifdef Q_OS_WIN

namespace {

// The query and the set action of one timeout. A pair's position in kDvojice is also its index in
// puvodniCasyUspory_, so the two arrays must keep the same length and order.
struct Dvojice {
    UINT zjisti;
    UINT nastav;
};
constexpr std::array<Dvojice, 3> kDvojice = {
    {{SPI_GETLOWPOWERTIMEOUT, SPI_SETLOWPOWERTIMEOUT},
     {SPI_GETPOWEROFFTIMEOUT, SPI_SETPOWEROFFTIMEOUT},
     {SPI_GETSCREENSAVETIMEOUT, SPI_SETSCREENSAVETIMEOUT}}};

}  // namespace

SystemovaUsporaEnergie::SystemovaUsporaEnergie() = default;

bool SystemovaUsporaEnergie::pozastav() {
    bool vse = true;
    for (std::size_t i = 0; i < kDvojice.size(); ++i) {
        int hodnota = 0;
        // Only the first call saves. With a timeout of 600, a second call would read back the 0
        // set by the first, and obnov() would then restore 0 instead of 600.
        if (!casyUlozeny_) {
            if (!SystemParametersInfoA(kDvojice[i].zjisti, 0, &hodnota, 0)) {
                vse = false;
            }
            puvodniCasyUspory_[i] = hodnota;
        }
        qDebug("%d = %d\n", static_cast<int>(kDvojice[i].zjisti), puvodniCasyUspory_[i]);
        // The final 0 keeps the change out of the user's profile and sends no broadcast about it.
        if (!SystemParametersInfoA(kDvojice[i].nastav, 0, nullptr, 0)) {
            vse = false;
        }
    }
    casyUlozeny_ = true;
    pozastaveno_ = true;
    return vse;
}

void SystemovaUsporaEnergie::obnov() {
    // Without a suspension the saved values may still be the initial zeros, which must not be
    // written to the system.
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

// A desktop that does not answer gets this long before the call counts as failed.
constexpr int kLimitVolaniMs = 3000;

// The service and its interface have the same name, so kSluzba is passed for both.
QDBusMessage volani(const QString& metoda) {
    return QDBusMessage::createMethodCall(kSluzba, kCesta, kSluzba, metoda);
}

// Sends the call and hands its answer to `funkce` when it comes; nobody waits for it.
template <typename Odpoved, typename Funkce>
void poOdpovedi(const QDBusConnection& sbernice, const QDBusMessage& zprava, Funkce funkce) {
    // The watcher has no parent and frees itself once finished. A desktop that stays silent also
    // ends here, as an error after kLimitVolaniMs.
    auto* hlidac = new QDBusPendingCallWatcher(sbernice.asyncCall(zprava, kLimitVolaniMs));
    QObject::connect(hlidac, &QDBusPendingCallWatcher::finished, hlidac,
                     [funkce = std::move(funkce)](QDBusPendingCallWatcher* h) {
                         h->deleteLater();
                         funkce(Odpoved(*h));
                     });
}

void uvolni(const QDBusConnection& sbernice, std::uint32_t cookie) {
    QDBusMessage zprava = volani(QStringLiteral("UnInhibit"));
    zprava << cookie;
    poOdpovedi<QDBusPendingReply<> >(sbernice, zprava, [](const QDBusPendingReply<>& odpoved) {
        if (odpoved.isError()) {
            qDebug().noquote() << "UnInhibit = " + odpoved.error().message();
        }
    });
}

}  // namespace

// The cookie comes with the answer to Inhibit; a release asked for before it came waits for it.
struct SystemovaUsporaEnergie::Inhibice {
    std::uint32_t cookie = 0;
    // While this is true the cookie is not valid yet, and obnov() can only leave its wish in
    // uvolnit.
    bool ceka = true;
    bool uvolnit = false;
    bool selhala = false;  // refused: nothing is held, the next start asks again
};

SystemovaUsporaEnergie::SystemovaUsporaEnergie()
    : SystemovaUsporaEnergie(QDBusConnection::sessionBus()) {}

SystemovaUsporaEnergie::SystemovaUsporaEnergie(const QDBusConnection& sbernice)
    : sbernice_(sbernice) {}

bool SystemovaUsporaEnergie::pozastav() {
    // An inhibition that is held or still awaits its answer is kept. A second Inhibit would bring
    // another cookie and lose track of the first.
    if (inhibice_ && !inhibice_->selhala) {
        return true;
    }
    if (!sbernice_.isConnected()) {
        qDebug().noquote() << "Inhibit = " + sbernice_.lastError().message();
        return false;
    }
    QDBusMessage zprava = volani(QStringLiteral("Inhibit"));
    zprava << QCoreApplication::applicationName() << QStringLiteral("Probíhá závod");
    auto inhibice = std::make_shared<Inhibice>();
    inhibice_ = inhibice;
    poOdpovedi<QDBusPendingReply<uint> >(
        sbernice_, zprava,
        [inhibice, sbernice = sbernice_](const QDBusPendingReply<uint>& odpoved) {
            inhibice->ceka = false;
            if (odpoved.isError()) {
                inhibice->selhala = true;
                qDebug().noquote() << "Inhibit = " + odpoved.error().message();
                return;
            }
            inhibice->cookie = odpoved.value();
            qDebug().noquote() << QStringLiteral("Inhibit = %1").arg(inhibice->cookie);
            if (inhibice->uvolnit) {
                uvolni(sbernice, inhibice->cookie);
            }
        });
    // True means only that the request was sent; a refusal arrives later and shows in selhala.
    return true;
}

void SystemovaUsporaEnergie::obnov() {
    if (!inhibice_) {
        return;
    }
    // The pointer is emptied first, so a pozastav() that comes before the old answer starts a
    // fresh Inhibice, and the old one still releases its own cookie.
    const std::shared_ptr<Inhibice> inhibice = std::exchange(inhibice_, nullptr);
    if (inhibice->ceka) {
        inhibice->uvolnit = true;
    } else if (!inhibice->selhala) {
        uvolni(sbernice_, inhibice->cookie);
    }
}

#endif

// Gives back a suspension that is still held; after an earlier obnov() this does nothing.
SystemovaUsporaEnergie::~SystemovaUsporaEnergie() {
    obnov();
}

}  // namespace vorlenta
