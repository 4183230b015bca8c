#pragma once

#include <initializer_list>

#include "dialogvorlenty.h"
#include "nastaveni.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;

namespace vorlenta {

// Dialog 104: how the scoreboard looks: the order basis, the arrangement of the racer rows and
// the colour scheme. An index outside its group leaves nothing chosen, and OK then stores -1.
class CDlgZobrazeni : public DialogVorlenty {
    Q_OBJECT
  public:
    CDlgZobrazeni(const Nastaveni& nastaveni, bool rezimPruvodce, QWidget* rodic = nullptr);

    // After OK: ZobrazeniZavodniku, UsporadaniZavodniku and BarevneSchema from the choices.
    void predej(Nastaveni& nastaveni) const;

    int IndexZobrazeni() const;
    int IndexSchematu() const;
    int IndexUsporadani() const;

  private:
    void vytvorPrvky();
    QButtonGroup* skupina(std::initializer_list<QAbstractButton*> tlacitka);

    QButtonGroup* zobrazeni_ = nullptr;
    QButtonGroup* usporadani_ = nullptr;
    QComboBox* schema_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace vorlenta
