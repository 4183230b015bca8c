#pragma once

#include "nastavenitabletu.h"
#include "strankamoznosti.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace vorlenta {

class ReditelNaTabletu;
class ZiveVysledky;

// "Ředitel na tabletu": the director's page on or off, its code (at least 8 letters or digits,
// never the viewers' code, a random one on offer), how long a device stays signed in, whether
// the racers' stop buttons may stop the race; and, while the page runs, its address as a QR
// code for the tablet, and each racer's stop link as a QR code for that racer's phone.
class StrankaTabletu : public StrankaMoznosti {
    Q_OBJECT
  public:
    StrankaTabletu(const ReditelNaTabletu& tablet, const ZiveVysledky& zive,
                   QWidget* rodic = nullptr);

    QString nazev() const override;
    bool zkontroluj() override;
    void uloz() override;

    NastaveniTabletu nastaveni() const;

  private:
    void ukaz();
    void ukazJezdce();

    const ReditelNaTabletu& tablet_;
    const ZiveVysledky& zive_;
    QCheckBox* zapnuto_;
    QLineEdit* kod_;
    QPushButton* nahodnyKod_;
    QSpinBox* hodin_;
    QCheckBox* stopJezdcu_;
    QLabel* stav_;
    QLabel* chyba_;
    QLabel* qr_;
    QComboBox* jezdec_;
    QLabel* qrJezdce_;
};

}  // namespace vorlenta
