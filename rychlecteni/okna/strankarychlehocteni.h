#pragma once

#include "strankamoznosti.h"

class QCheckBox;

namespace vorlenta {

// The page "Rychlé čtení": one check box, remembered on OK.
class StrankaRychlehoCteni : public StrankaMoznosti {
    Q_OBJECT
  public:
    // zPrikazoveRadky: --rychle-cteni turned it on for this run, whatever the page remembers.
    explicit StrankaRychlehoCteni(bool zPrikazoveRadky, QWidget* rodic = nullptr);

    QString nazev() const override;
    void uloz() override;

  private:
    QCheckBox* zapnuto_;
};

}  // namespace vorlenta
