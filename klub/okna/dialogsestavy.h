#pragma once

#include <QDialog>
#include <array>
#include <cstdint>
#include <vector>

#include "stavzavodu.h"
#include "zavodnikklubu.h"

class QComboBox;
class QLabel;

namespace vorlenta {

// The grid of the next race ids by channel (index 0 = channel 1), 0 for nobody; all 0: no
// grid, the race takes the racers of the settings as always.
using IdSestavy = std::array<std::int64_t, POCET_ZAVODNIKU>;

// "Sestava závodu": for each channel the racer from the roster, typed in part and chosen (the
// racers of the last race first), in a few clicks. A racer is on one channel at most.
class DialogSestavy : public QDialog {
    Q_OBJECT
  public:
    DialogSestavy(const std::vector<ZavodnikKlubu>& zavodnici, const IdSestavy& posledni,
                  const IdSestavy& sestava, QWidget* rodic = nullptr);

    IdSestavy sestava() const;
    // Puts the racer on channel 1..8 (0: nobody), as the user's choice does.
    void nastav(int kanal, std::int64_t id);

    void accept() override;

  private:
    QComboBox* vyber(const std::vector<ZavodnikKlubu>& zavodnici);
    void jakoMinule();
    void nikdo();

    IdSestavy posledni_;
    std::array<QComboBox*, POCET_ZAVODNIKU> kanaly_{};
    QLabel* zprava_ = nullptr;
};

}  // namespace vorlenta
