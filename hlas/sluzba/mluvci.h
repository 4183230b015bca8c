#pragma once

#include <QObject>
#include <vector>

#include "fraze.h"

namespace vorlenta {

// What turns a phrase into sound: the speech engine with its kept pieces and the voice's own
// channel, or a test's double.
class Mluvci : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // Says the phrase without waiting; dorekl() follows once it is said or cannot be.
    virtual void rekni(const Fraze& fraze) = 0;
    // Stops the phrase being said, without dorekl().
    virtual void zastav() = 0;
    // Pieces that will be needed (racers' names, the fixed pieces), made ready beforehand.
    virtual void priprav(const std::vector<CastFraze>& casti) = 0;

  signals:
    void dorekl();
};

}  // namespace vorlenta
