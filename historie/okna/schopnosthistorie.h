#pragma once

#include <QPointer>
#include <functional>
#include <vector>

#include "schopnost.h"
#include "sluzbahistorie.h"

class QWidget;

namespace vorlenta {

class Dialogy;
class Oznameni;
class OknoHistorie;
struct ZdrojeSchopnosti;

// The race history as the main window knows it: "Historie závodů ..." in the menu with its
// window, the service that writes every race, the offer of the logs it lacks once the window is
// up, and the beaten track record in the window title. The window goes: the history closes.
class SchopnostHistorie : public Schopnost {
  public:
    explicit SchopnostHistorie(const ZdrojeSchopnosti& zdroje);

    void spust() override;
    void zastav() override;
    QString doplnekTitulku() const override;

    // "Historie závodů ...": the history window, brought up again when it is open.
    void OnHistorieZavodu();

    SluzbaHistorie& historie() { return historie_; }

    // What another capability adds to every history window made from now on (the reports'
    // items of its menu "Výsledky").
    void pridejDoOkna(std::function<void(OknoHistorie&)> doplnek);

  private:
    Dialogy& dialogy_;
    Oznameni& oznameni_;
    QWidget& okno_;
    SluzbaHistorie historie_;
    QPointer<OknoHistorie> oknoHistorie_;
    std::vector<std::function<void(OknoHistorie&)>> doplnky_;
};

}  // namespace vorlenta
