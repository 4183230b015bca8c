#pragma once

#include <QRect>
#include <optional>

// Notices a window that does not follow its moves. A window manager that keeps windows inside
// its work area, or a window system that does not let a program place its windows, would leave
// the slide or the growth going for ever; every tick asks for a change, so a tick that begins
// where the last one began shows that the last move was refused.
class HlidacPohybu {
  public:
    // A new slide or growth begins.
    void zacni() { predchozi_.reset(); }
    // The window's rectangle at the beginning of a tick; true when it did not move since the
    // beginning of the last one.
    bool stoji(const QRect& zacatekTiku) {
        const bool stoji = predchozi_ == zacatekTiku;
        predchozi_ = zacatekTiku;
        return stoji;
    }

  private:
    std::optional<QRect> predchozi_;
};
