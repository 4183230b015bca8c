#pragma once

#include <QString>

namespace vorlenta {

// Shows a local document in the desktop's browser.
class Prohlizec {
  public:
    virtual ~Prohlizec() = default;
    // The result is not looked at: a missing page shows whatever the desktop shows.
    virtual void otevri(const QString& cesta) = 0;
};

}  // namespace vorlenta
