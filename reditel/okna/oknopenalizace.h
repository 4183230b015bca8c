#pragma once

#include <QDialog>

#include "penalizace.h"

class QComboBox;
class QDialogButtonBox;
class QSpinBox;

namespace vorlenta {

// The race director's small window for one racer's penalty: a time penalty in seconds, a lap
// penalty in laps, or a warning, with its reason. It stops nothing: the race goes on while it
// is open, and whoever opens it hands the penalty to the race once it is accepted.
class OknoPenalizace : public QDialog {
    Q_OBJECT
  public:
    OknoPenalizace(int kanal, const QString& jmeno, QWidget* rodic = nullptr);

    int kanal() const { return kanal_; }
    // What was chosen; the reason without the blanks at its ends.
    Penalizace penalizace() const;

  private:
    DruhPenalizace druh() const;
    void priZmeneDruhu();
    void povolUdeleni();

    int kanal_;
    QComboBox* druh_;
    QSpinBox* pocet_;
    QComboBox* duvod_;
    QDialogButtonBox* tlacitka_;
};

}  // namespace vorlenta
