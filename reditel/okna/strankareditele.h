#pragma once

#include "strankamoznosti.h"

class QDoubleSpinBox;

namespace vorlenta {

// The race director's page of "Další možnosti ...": the shortest lap that counts, in seconds
// (0 = every crossing counts). It holds from the next start of a race.
class StrankaReditele : public StrankaMoznosti {
    Q_OBJECT
  public:
    explicit StrankaReditele(QWidget* rodic = nullptr);

    QString nazev() const override;
    void uloz() override;

  private:
    QDoubleSpinBox* nejkratsiKolo_;
};

}  // namespace vorlenta
