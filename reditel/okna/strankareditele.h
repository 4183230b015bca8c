#pragma once

#include "strankamoznosti.h"

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

namespace vorlenta {

// The race director's page of "Další možnosti ...": the shortest lap that counts, in seconds
// (0 = every crossing counts), and what the start does with a jump start (the question, a time
// penalty without a question, or no reaction). Both hold from the next start of a race.
class StrankaReditele : public StrankaMoznosti {
    Q_OBJECT
  public:
    explicit StrankaReditele(QWidget* rodic = nullptr);

    QString nazev() const override;
    void uloz() override;

  private:
    void povolSekundy();

    QDoubleSpinBox* nejkratsiKolo_;
    QComboBox* ulityStart_;
    QSpinBox* sekundyUlitehoStartu_;
};

}  // namespace vorlenta
