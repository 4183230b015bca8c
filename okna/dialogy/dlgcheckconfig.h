#pragma once

#include "dialogvorlenty.h"

namespace vorlenta {

// Dialog 113: the configuration is incomplete; the user picks how to go on.
class CDlgCheckConfig : public DialogVorlenty {
    Q_OBJECT
  public:
    enum Volba : int { ZRUSIT = 0, PRUVODCE = 1, NAHRAT = 2 };

    // Loading is not offered while the check runs for a save.
    explicit CDlgCheckConfig(bool kontrolaPriUkladani, QWidget* rodic = nullptr);
};

}  // namespace vorlenta
