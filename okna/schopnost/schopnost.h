#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "pripravazavodu.h"

namespace vorlenta {

class StrankaMoznosti;
struct ZdrojeSchopnosti;

// A capability beyond the race as the main window knows it: nothing more than these hooks,
// each doing nothing unless the capability has something to do there. A capability gets its
// world in ZdrojeSchopnosti when it is made, follows the race feed (never the engine), adds its
// menu items then (NabidkaOkna::pridejPolozku) and reports through Oznameni. It is registered
// in one place, okna/schopnostiprogramu.cpp.
class Schopnost {
  public:
    virtual ~Schopnost() = default;

    // Its pages of "Další možnosti ...", made anew for every run of the dialog, which takes
    // them over.
    virtual std::vector<StrankaMoznosti*> strankyMoznosti() { return {}; }
    // "Další možnosti ..." was confirmed: what its pages remembered takes effect.
    virtual void poMoznostech() {}
    // The window is up and the event loop runs: whatever needs the window over it (a notice
    // of what the start found, a question).
    virtual void spust() {}
    // The window goes: files are closed, threads and servers stopped. Called once.
    virtual void zastav() {}
    // A race is about to start: adds to it what the capability decides for it.
    virtual void pripravZavod(PripravaZavodu& /*priprava*/) {}
    // The end of a race has been dealt with (its results kept and offered).
    virtual void poKonciZavodu() {}
    // What it adds to the race's window title; empty for nothing.
    virtual QString doplnekTitulku() const { return {}; }
};

// Makes the capabilities of a main window, in the order their pages stand in "Další možnosti
// ..." and their items at each place of the menu.
using TvorbaSchopnosti =
    std::function<std::vector<std::unique_ptr<Schopnost>>(const ZdrojeSchopnosti& zdroje)>;

}  // namespace vorlenta
