#pragma once

#include <QIcon>
#include <QPoint>
#include <QPointer>

#include "countdialog.h"
#include "stavodpoctu.h"

// The main window's side of the countdown window: its window timer creates and removes the
// window when the countdown asks for it.
class OknoOdpoctu {
  public:
    explicit OknoOdpoctu(QIcon ikona) : ikona_(std::move(ikona)) {}
    ~OknoOdpoctu() { delete okno_; }
    OknoOdpoctu(const OknoOdpoctu&) = delete;
    OknoOdpoctu& operator=(const OknoOdpoctu&) = delete;

    StavOdpoctu& stav() { return stav_; }
    // The window while it exists, for tests and screenshots.
    CCountDialog* okno() const { return okno_; }

    // One tick of the window timer. True when the countdown window was removed at the start
    // signal: from now on a crossing starts the race instead of counting as a false start.
    bool OnTimer(QPoint rohObrazovky = {});

  private:
    StavOdpoctu stav_;
    QIcon ikona_;
    QPointer<CCountDialog> okno_;
};
