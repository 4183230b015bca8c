#pragma once

#include "nastavenivysilani.h"
#include "strankamoznosti.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace vorlenta {

class VysilaniZavodu;

// "Vysílání": the race on an MQTT broker on or off, the broker's address and port, an optional
// user and password, TLS, the track's name; and how the connection stands now.
class StrankaVysilani : public StrankaMoznosti {
    Q_OBJECT
  public:
    explicit StrankaVysilani(const VysilaniZavodu& sluzba, QWidget* rodic = nullptr);

    QString nazev() const override { return QStringLiteral("Vysílání"); }
    bool zkontroluj() override;
    void uloz() override;

    // What the page shows, as it would be remembered.
    NastaveniVysilani nastaveni() const;

  private:
    void povol();
    void ukazStav();
    void zmenTls(bool tls);

    const VysilaniZavodu& sluzba_;
    QCheckBox* zapnuto_;
    QLineEdit* adresa_;
    QSpinBox* port_;
    QLineEdit* uzivatel_;
    QLineEdit* heslo_;
    QCheckBox* tls_;
    QLineEdit* trat_;
    QLabel* chyba_;
    QLabel* stav_;
};

}  // namespace vorlenta
