#pragma once

#include "strankamoznosti.h"

class QCheckBox;
class QLineEdit;

namespace vorlenta {

class Dialogy;

// The page "Tisk a web" of "Další možnosti ...": the club's name and logo on every page of a
// report, the diplomas' texts, the folder the results site is written to (after every evening
// too, when asked) and where the evenings' files are.
class StrankaTisku : public StrankaMoznosti {
    Q_OBJECT
  public:
    StrankaTisku(Dialogy& dialogy, QWidget* rodic = nullptr);

    QString nazev() const override;
    void uloz() override;

  private:
    QLineEdit* pole(const char* nazev, const QString& hodnota);

    Dialogy& dialogy_;
    QLineEdit* klub_;
    QLineEdit* logo_;
    QLineEdit* nadpis_;
    QLineEdit* uvod_;
    QLineEdit* podpis_;
    QLineEdit* slozkaWebu_;
    QLineEdit* slozkaVeceru_;
    QCheckBox* webPoVeceru_;
};

}  // namespace vorlenta
