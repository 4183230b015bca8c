#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include "penalizace.h"

// What the start sequence asks of the main window. The window reads its rectangle once at the
// beginning of every tick and hands it to the sequence; the rest is done on request.
class OknoStartu {
  public:
    virtual ~OknoStartu() = default;

    // The primary screen's size; rectangles are relative to its top left corner.
    virtual QSize obrazovka() const = 0;
    // Moves the window's outer frame to the rectangle, with repaint.
    virtual void presun(const QRect& ram) = 0;
    virtual void zobrazMaximalizovane() = 0;

    virtual void spustOdpocet() = 0;  // the countdown timer, 100 ms
    virtual void zastavOdpocet() = 0;
    virtual void zastavAnimaci() = 0;
    virtual void zvuk(const QString& cesta) = 0;

    // Whether the poll registered a crossing of racer channel 1..8.
    virtual bool odstartovan(int kanal) const = 0;
    // The false-start question for the channel; true for Yes.
    virtual bool potvrdUlityStart(int kanal) = 0;
    // Yes: the crossing is forgotten, through the race log.
    virtual void ulityStart(int kanal) = 0;
    // No: the program ends as "Konec" ends it.
    virtual void ukonciProgram() = 0;
    // What the race director chose for a jump start in this race; the question by default.
    virtual vorlenta::ReakceNaUlityStart reakceNaUlityStart() const {
        return vorlenta::ReakceNaUlityStart::otazka;
    }
    // The jump start's time penalty of the channel, through the race log.
    virtual void penalizujUlityStart(int kanal) { (void)kanal; }

    // The start is given: the menu switches to restart, the start-up controls go, and from now
    // on Start is a restart.
    virtual void prepniNaZavod() = 0;
    // The window covers the screen: title, race view and its timers.
    virtual void vstupDoTabule() = 0;
};
