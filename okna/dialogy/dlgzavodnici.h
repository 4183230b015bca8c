#pragma once

#include <QString>
#include <array>

#include "dialogvorlenty.h"
#include "dialogy.h"
#include "nastaveni.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace vorlenta {

class KlikaciIkona;

// Dialog 106: which of the eight racers take part, their names and logos. Racers are enabled
// in order, a ticked racer needs a name, and a logo must be a bitmap of at most 150 x 100
// pixels. Logo paths of racers that are switched off are kept.
class CDlgZavodnici : public DialogVorlenty {
    Q_OBJECT
  public:
    static constexpr int POCET_RADKU = 8;

    CDlgZavodnici(const Nastaveni& nastaveni, bool rezimPruvodce, Dialogy& dialogy,
                  QWidget* rodic = nullptr);

    // After OK: Zavodnik1..8 and Logo1..8.
    void predej(Nastaveni& nastaveni) const;

    // Text shown for a stored logo: the part after the last "\" or "/".
    static QString nazevLoga(const QString& cesta);

  public slots:
    void accept() override;

  private:
    struct Radek {
        QCheckBox* zaskrtnuti = nullptr;
        QLineEdit* jmeno = nullptr;
        KlikaciIkona* ikona = nullptr;
        QPushButton* vyber = nullptr;
        QLabel* stav = nullptr;
    };

    void vytvorPrvky();
    void vytvorRadek(int i);
    void inicializuj(bool rezimPruvodce);
    void zaskrtnutiZmeneno(int i);
    void vyberLogo(int i, bool kontrolaPriOtevreni);
    void odeberLogo(int i);
    void nastavIkonuLoga(int i, int ikona);

    Dialogy& dialogy_;
    std::array<Radek, POCET_RADKU> radky_{};
    std::array<QString, POCET_RADKU> jmena_{};
    std::array<QString, POCET_RADKU> loga_{};
    QPushButton* ok_ = nullptr;
};

}  // namespace vorlenta
