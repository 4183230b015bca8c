#include "startvokne.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "casovace.h"
#include "dialogy.h"
#include "nastaveni.h"
#include "obrazovkatabule.h"
#include "prehravaczvuku.h"
#include "sekvencestartu.h"

using namespace vorlenta;

StartVOkne::StartVOkne(QWidget& okno, Casovace& casovace, PrehravacZvuku& zvuky, Dialogy& dialogy,
                       const Nastaveni& nastaveni, Obsluhy obsluhy)
    : okno_(okno),
      casovace_(casovace),
      zvuky_(zvuky),
      dialogy_(dialogy),
      nastaveni_(nastaveni),
      obsluhy_(std::move(obsluhy)) {}

// Where a minimised window is on the old desktop: every edge negative, which the start sequence
// knows as "minimised".
QRect StartVOkne::ramOkna() const {
    if (okno_.isMinimized()) {
        return {-32000, -32000, 160, 28};
    }
    const QScreen* obrazovka = obrazovkaTabule();
    return okno_.frameGeometry().translated(-obrazovka->geometry().topLeft());
}

QSize StartVOkne::obrazovka() const {
    return obrazovkaTabule()->geometry().size();
}

// The start-up window has a fixed size; once it slides and grows it may take any.
void StartVOkne::uvolniVelikost() {
    if (pevnaVelikost_) {
        pevnaVelikost_ = false;
        okno_.setMinimumSize(0, 0);
        okno_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

// The rectangle is the outer frame. A minimised window stays where it is until the start signal
// shows it maximised; a maximised one leaves that state to grow onto the screen.
void StartVOkne::presun(const QRect& ram) {
    if (okno_.isMinimized()) {
        return;
    }
    if (okno_.isMaximized() || okno_.isFullScreen()) {
        okno_.setWindowState(Qt::WindowNoState);
    }
    uvolniVelikost();
    const QRect ramVOkne = okno_.frameGeometry();
    const QSize okraje = ramVOkne.size() - okno_.geometry().size();
    okno_.move(ram.topLeft() + obrazovkaTabule()->geometry().topLeft());
    okno_.resize(ram.size() - okraje);
}

void StartVOkne::zobrazMaximalizovane() {
    uvolniVelikost();
    okno_.showMaximized();
}

void StartVOkne::spustOdpocet() {
    casovace_.spust(CASOVAC_ODPOCTU, SekvenceStartu::INTERVAL_ODPOCTU);
}

void StartVOkne::zastavOdpocet() {
    casovace_.zastav(CASOVAC_ODPOCTU);
}

void StartVOkne::zastavAnimaci() {
    casovace_.zastav(CASOVAC_ANIMACE);
}

void StartVOkne::zvuk(const QString& cesta) {
    zvuky_.prehraj(cesta);
}

bool StartVOkne::potvrdUlityStart(int kanal) {
    const QString jmeno = QString::fromStdString(nastaveni_.jmeno(kanal - 1));
    return dialogy_.otazka(QStringLiteral("Byl zaznamenán ulitý start [") + jmeno +
                               QStringLiteral("]. Přejete si informaci anulovat a pokračovat?"),
                           QStringLiteral("Informace"), Ikona::informace);
}
