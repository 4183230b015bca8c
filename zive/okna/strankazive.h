#pragma once

#include <QStringList>

#include "nastavenizive.h"
#include "strankamoznosti.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace vorlenta {

class ZiveVysledky;

// "Živé výsledky": on or off, the address to listen on (one of the machine's own), the port,
// an optional access code (with a random one on offer); and the address a phone opens, as text
// and as a QR code to scan: the running server's while the page shows what it was opened with
// (also when `--zive` started it), else the one of the options shown, after OK.
class StrankaZive : public StrankaMoznosti {
    Q_OBJECT
  public:
    // adresy: the machine's addresses to offer, the most useful first.
    StrankaZive(const ZiveVysledky& sluzba, const QStringList& adresy, QWidget* rodic = nullptr);

    QString nazev() const override;
    bool zkontroluj() override;
    void uloz() override;

    // What the page shows, as it would be remembered.
    NastaveniZive nastaveni() const;

  private:
    void ukazAdresu();

    const ZiveVysledky& sluzba_;
    QCheckBox* zapnuto_;
    QComboBox* adresa_;
    QSpinBox* port_;
    QLineEdit* kod_;
    QPushButton* nahodnyKod_;
    QLabel* url_;
    QLabel* qr_;
    QLabel* stav_;
    QLabel* chyba_;
    NastaveniZive puvodni_;  // what the page showed when it was opened
};

}  // namespace vorlenta
