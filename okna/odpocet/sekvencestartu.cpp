#include "sekvencestartu.h"

#include <utility>

#include "generatorzpozdeni.h"
#include "oknostartu.h"
#include "pohybokna.h"
#include "stavodpoctu.h"

SekvenceStartu::SekvenceStartu(OknoStartu& okno, StavOdpoctu& odpocet, GeneratorZpozdeni& zpozdeni)
    : okno_(okno), odpocet_(odpocet), zpozdeni_(zpozdeni) {}

void SekvenceStartu::zacni() {
    hlidac_.zacni();
}

void SekvenceStartu::restart() {
    odpocet_.restart();
    penalizovan_.fill(false);
    FazeStartu = FAZE_POSUN;
    PocitadloOdpoctu = 0;
    NahodneZpozdeni = 0;
}

void SekvenceStartu::OnAnimace(const QRect& okno) {
    switch (FazeStartu) {
        case FAZE_POSUN:
            posun(okno);
            break;
        case FAZE_START_DAN:
            okno_.prepniNaZavod();
            FazeStartu = FAZE_RUST;
            hlidac_.zacni();
            break;
        case FAZE_RUST:
            rust(okno);
            break;
        default:
            break;
    }
}

// The slide also ends when the window did not follow the last step, so that a window manager
// that keeps it inside its work area cannot hold the countdown back.
void SekvenceStartu::posun(const QRect& okno) {
    okno_.presun(posunDolu(okno, okno_.obrazovka()));
    if (konecPosunu(okno, okno_.obrazovka()) || hlidac_.stoji(okno)) {
        FazeStartu = FAZE_ODPOCET;
        okno_.spustOdpocet();
    }
}

// The test uses the rectangle the tick began with, so one more tick follows the one that
// brings the window onto the screen. A window that cannot be placed is shown maximised
// instead, which keeps the title with the race clock in view.
void SekvenceStartu::rust(const QRect& okno) {
    const QSize obrazovka = okno_.obrazovka();
    okno_.presun(rustOkna(okno, obrazovka));
    if (naCeleObrazovce(okno, obrazovka)) {
        doTabule();
    } else if (hlidac_.stoji(okno)) {
        okno_.zobrazMaximalizovane();
        doTabule();
    }
}

void SekvenceStartu::doTabule() {
    FazeStartu = FAZE_TABULE;
    okno_.zastavAnimaci();
    okno_.vstupDoTabule();
}

void SekvenceStartu::OnOdpocet(const QRect& okno) {
    if (!kontrolaUlitehoStartu()) {
        return;
    }
    if (PocitadloOdpoctu % 10 == 0 && PocitadloOdpoctu >= 10 && PocitadloOdpoctu <= 50) {
        okno_.zvuk(QStringLiteral("soubory/count%1.wav").arg(PocitadloOdpoctu / 10));
        if (PocitadloOdpoctu == 50) {
            NahodneZpozdeni = zpozdeni_.zpozdeni();
        }
    }
    if (PocitadloOdpoctu == NahodneZpozdeni + 50) {
        odpocet_.PrikazOknaOdpoctu = StavOdpoctu::ZRUSIT;
        PocitadloOdpoctu = 0;
        FazeStartu = FAZE_START_DAN;
        okno_.zvuk(QStringLiteral("soubory/start.wav"));
        okno_.zastavOdpocet();
        if (jeMinimalizovane(okno)) {
            okno_.zobrazMaximalizovane();
        }
    }
    // Until the countdown window exists, the countdown does not count.
    if (!odpocet_.krokSvetel(okno_.obrazovka(), PocitadloOdpoctu)) {
        return;
    }
    ++PocitadloOdpoctu;
}

// Racer channels only, in order: the other channels of the track unit have no racer. Without
// the question the crossing stays the racer's start crossing, as every crossing before the
// start signal is, and the countdown goes on.
bool SekvenceStartu::kontrolaUlitehoStartu() {
    for (int kanal = 1; kanal <= POCET_ZAVODNIKU; ++kanal) {
        if (!okno_.odstartovan(kanal)) {
            continue;
        }
        switch (okno_.reakceNaUlityStart()) {
            case vorlenta::ReakceNaUlityStart::otazka:
                if (!otazkaUlitehoStartu(kanal)) {
                    return false;
                }
                break;
            case vorlenta::ReakceNaUlityStart::penalizace:
                if (!std::exchange(penalizovan_[static_cast<std::size_t>(kanal - 1)], true)) {
                    okno_.penalizujUlityStart(kanal);
                }
                break;
            case vorlenta::ReakceNaUlityStart::bezReakce:
                break;
        }
    }
    return true;
}

bool SekvenceStartu::otazkaUlitehoStartu(int kanal) {
    // The question keeps timer messages coming; this check must not run inside itself.
    okno_.zastavOdpocet();
    if (!okno_.potvrdUlityStart(kanal)) {
        okno_.ukonciProgram();
        return false;
    }
    okno_.ulityStart(kanal);
    okno_.spustOdpocet();
    return true;
}
