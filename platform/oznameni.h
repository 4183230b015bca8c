#pragma once

#include <QString>

#include "hostzavodu.h"

namespace vorlenta {

// What a capability beyond the race tells the user: a notice (the voice is not available, the
// live page cannot listen on its port, the history cannot be written). A capability never
// shows a box of its own; the window that hands it this decides how a notice is shown.
class Oznameni {
  public:
    virtual ~Oznameni() = default;

    virtual void oznam(const QString& text, const QString& titulek, Ikona ikona) = 0;
};

}  // namespace vorlenta
