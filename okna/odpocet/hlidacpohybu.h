#pragma once

#include <QRect>
#include <optional>

// Notices a window that does not follow its moves. A window manager that keeps windows inside
// its work area, or a window system that does not let a program place its windows, would leave
// the slide or the growth going for ever; every tick asks for a change, so a window that stays
// where it is for many ticks in a row had its moves refused. A window manager carries a move
// out a little later than it was asked for, later still on a busy machine, so one tick without
// a move proves nothing.
class HlidacPohybu {
  public:
    // Ticks in a row at one place (some 0.3 s) that show the moves are refused.
    static constexpr int TIKU_NA_MISTE = 30;

    // A new slide or growth begins.
    void zacni() {
        predchozi_.reset();
        naMiste_ = 0;
    }
    // The window's rectangle at the beginning of a tick; true when it has stood there since
    // the beginning of the tick TIKU_NA_MISTE ticks ago.
    bool stoji(const QRect& zacatekTiku) {
        naMiste_ = predchozi_ == zacatekTiku ? naMiste_ + 1 : 0;
        predchozi_ = zacatekTiku;
        return naMiste_ >= TIKU_NA_MISTE;
    }

  private:
    std::optional<QRect> predchozi_;
    int naMiste_ = 0;
};
