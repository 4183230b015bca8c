#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <array>

#include "moznostihlasu.h"
#include "strankamoznosti.h"

namespace vorlenta {

class Nastaveni;

// The page "Hlas" of "Další možnosti ...": the voice on or off, what it says, and the racers
// whose every lap it says (named as in the settings in force).
class StrankaHlasu : public StrankaMoznosti {
    Q_OBJECT
  public:
    // zapnutoProBeh: --hlas turned the voice on for this run, whatever the page says.
    StrankaHlasu(const Nastaveni& nastaveni, bool zapnutoProBeh, QWidget* rodic = nullptr);

    QString nazev() const override { return MoznostiHlasu::STRANKA; }
    void uloz() override;

    MoznostiHlasu moznosti() const;

  private:
    QCheckBox* zaskrtavatko(const QString& text, const QString& jmeno, bool hodnota);
    void povolVolby();

    QCheckBox* zapnuto_;
    QGroupBox* co_;
    QGroupBox* kola_;
    QCheckBox* vedeni_;
    QCheckBox* nejrychlejsiKolo_;
    QCheckBox* zbyva_;
    QCheckBox* cil_;
    QCheckBox* diskvalifikace_;
    QCheckBox* preruseni_;
    QCheckBox* penalizace_;
    std::array<QCheckBox*, POCET_ZAVODNIKU> kolaZavodniku_{};
};

}  // namespace vorlenta
