#pragma once

#include "dialogvorlenty.h"
#include "nastaveni.h"

class QLineEdit;

namespace vorlenta {

class SipkyNahoruDolu;

// Dialog 103: track length in metres and the scale of the cars. The arrows have no buddy:
// they keep their own position, and the dialog rewrites the edits itself.
class CDlgDelkaMeritko : public DialogVorlenty {
    Q_OBJECT
  public:
    // Takes Meritko and DelkaDrahy from the settings; in the wizard OK reads "Další ...".
    CDlgDelkaMeritko(const Nastaveni& nastaveni, bool rezimPruvodce, QWidget* rodic = nullptr);

    // After OK: Meritko and DelkaDrahy from the edits.
    void predej(Nastaveni& nastaveni) const;

  private:
    void vytvorPrvky();
    void inicializuj(int delka, int meritko, bool rezimPruvodce);
    void delkaZmenena(const QString& text);
    void meritkoZmeneno(const QString& text);
    void prepisEdity();

    QLineEdit* editDelky_ = nullptr;
    QLineEdit* editMeritka_ = nullptr;
    SipkyNahoruDolu* sipkyDelky_ = nullptr;
    SipkyNahoruDolu* sipkyMeritka_ = nullptr;
    QPushButton* ok_ = nullptr;
    int aktualniDelka_ = 0;
    int aktualniMeritko_ = 0;
};

}  // namespace vorlenta
