#pragma once

#include <QDialog>
#include <array>
#include <cstdint>

#include "typzavodu.h"

class QDialogButtonBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace vorlenta {

// "Typ závodu ...": the kind of the next session and, against the clock, its length in minutes
// and seconds. A length is kept while a kind without one is chosen, so that going back to a
// race against the clock finds it as it was.
class DialogTypuZavodu : public QDialog {
    Q_OBJECT
  public:
    // The longest session the dialog offers: 999:59.
    static constexpr std::int64_t NEJDELSI_MS = (999 * 60 + 59) * 1000;

    explicit DialogTypuZavodu(QWidget* rodic = nullptr);

    // The values shown; a length outside 0:01..999:59 shows as 0:00 (and so cannot be kept).
    void nastav(TypZavodu typ, std::int64_t delkaMs);
    TypZavodu typ() const;
    // Whole seconds of minutes and seconds shown, ms.
    std::int64_t delkaMs() const;
    // OK takes the values: a session against the clock needs a length.
    bool lzePotvrdit() const;

  private:
    void obnov();

    std::array<QRadioButton*, VSECHNY_TYPY.size()> typy_{};
    QSpinBox* minuty_;
    QSpinBox* sekundy_;
    QLabel* popis_;
    QDialogButtonBox* tlacitka_;
};

}  // namespace vorlenta
