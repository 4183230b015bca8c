#pragma once

#include "dialogvorlenty.h"
#include "nastaveni.h"

class QSlider;

namespace vorlenta {

// Dialog 110: laps per heat on a slider; the caption shows the chosen number.
class CDlgOkruhy : public DialogVorlenty {
    Q_OBJECT
  public:
    CDlgOkruhy(const Nastaveni& nastaveni, bool rezimPruvodce, QWidget* rodic = nullptr);

    // After OK: PocetKol from the slider.
    void predej(Nastaveni& nastaveni) const;

  private:
    void ukazPocet();

    QSlider* posuvnik_ = nullptr;
};

}  // namespace vorlenta
