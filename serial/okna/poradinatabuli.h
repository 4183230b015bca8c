#pragma once

#include <QFrame>
#include <QString>

#include "stavserialu.h"

class QLabel;
class QPushButton;

namespace vorlenta {

// The season's standings over the board after an evening's last heat: a band over the board's
// lower part with the championship's name, as many of the first racers as the band holds
// (position, name, points) and "Zavřít". Never a box: the board stays live around it, and the
// next start closes it.
class PoradiNaTabuli : public QFrame {
    Q_OBJECT
  public:
    explicit PoradiNaTabuli(QWidget& tabule);

    void ukaz(const QString& nazev, const StavSerialu& stav);

  protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

  private:
    void umisti();

    QWidget& tabule_;
    QLabel* nadpis_;
    QLabel* radky_;
    QPushButton* zavrit_;
    QString nazev_;
    StavSerialu stav_;
};

}  // namespace vorlenta
