#pragma once

#include "strankamoznosti.h"

class QComboBox;

namespace vorlenta {

class SluzbaSerialu;

// The page "Seriály" of "Další možnosti ...": which championship's standings the board shows
// after an evening's last heat ("Neukazovat": none).
class StrankaSerialu : public StrankaMoznosti {
    Q_OBJECT
  public:
    explicit StrankaSerialu(SluzbaSerialu& sluzba, QWidget* rodic = nullptr);

    QString nazev() const override;
    void uloz() override;

  private:
    QComboBox* naTabuli_;
};

}  // namespace vorlenta
