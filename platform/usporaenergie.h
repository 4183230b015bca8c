#pragma once

namespace vorlenta {

// Keeps the screen on while the program runs.
class UsporaEnergie {
  public:
    virtual ~UsporaEnergie() = default;
    // Suspends the screen saver and power-saving timeouts without waiting for the system; false
    // when the system refused or cannot be asked (a later refusal is only logged).
    virtual bool pozastav() = 0;
    // Gives back what pozastav took; harmless when nothing was taken.
    virtual void obnov() = 0;
};

}  // namespace vorlenta
