#pragma once

#include <QString>

#include "prohlizec.h"

namespace vorlenta {

// A help viewer that opens nothing, so no test starts the desktop's browser.
class BezProhlizece : public Prohlizec {
  public:
    void otevri(const QString&) override {}
};

}  // namespace vorlenta
