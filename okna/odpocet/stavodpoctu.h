#pragma once

#include <QColor>
#include <QRect>
#include <QSize>
#include <array>

#include "geometriesvetel.h"

// What the countdown shares between the main window's countdown timer, which computes the
// lights, and the countdown window, which only paints what it finds here. The window is asked
// for and removed through PrikazOknaOdpoctu, which the main window's window timer consumes.
class StavOdpoctu {
  public:
    enum Prikaz : int { ZADNY = 0, VYTVORIT = 1, ZRUSIT = 2 };

    static inline const QColor TMAVE_SVETLO{128, 0, 0};
    static inline const QColor JASNE_SVETLO{255, 0, 0};
    static inline const QColor VNEJSI_RAMEC{128, 128, 128};
    static inline const QColor VNITRNI_RAMEC{0, 0, 0};

    // The light step of a countdown tick at the given counter. False while the geometry is not
    // complete: the first call asks for the window, and the geometry is completed only once the
    // window exists, so the countdown does not count before the lights can be seen.
    bool krokSvetel(QSize obrazovka, int pocitadlo);

    // A new countdown computes the geometry and asks for the window again.
    void restart();

    int PrikazOknaOdpoctu = ZADNY;
    // The light step changed the lights; the window's paint clears it.
    bool PrekreslitOdpocet = false;
    QRect RamecOdpoctu;
    QRect VnitrniRamecOdpoctu;
    std::array<QRect, POCET_SVETEL> SvetlaOdpoctu{};
    std::array<QColor, POCET_SVETEL> BarvySvetel{};
    // The window has started painting its frames; set once, never cleared.
    bool PozadiOdpoctuHotovo = false;
    bool RozmeryOdpoctuHotove = false;
    bool RamecOdpoctuHotov = false;
};
