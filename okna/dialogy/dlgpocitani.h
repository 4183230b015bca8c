#pragma once

#include "dialogvorlenty.h"
#include "nastaveni.h"

class QCheckBox;

namespace vorlenta {

// Dialog 105: switches the automatic counting of cars leaving the track on or off.
class CDlgPocitani : public DialogVorlenty {
    Q_OBJECT
  public:
    CDlgPocitani(const Nastaveni& nastaveni, bool rezimPruvodce, QWidget* rodic = nullptr);

    // After OK: AutomatickePocitaniVyjetiZDrahy "1" or "0".
    void predej(Nastaveni& nastaveni) const;

  private:
    QCheckBox* prepinac_ = nullptr;
};

}  // namespace vorlenta
