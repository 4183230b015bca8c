#pragma once

#include <QStringList>

#include "dialogvorlenty.h"
#include "nastaveni.h"

class QComboBox;

namespace vorlenta {

// Dialog 111: the serial line parameters. Each combo box offers its list and also takes any
// typed text, which is stored exactly as typed; a stored text that is not in the list is shown
// as it is and kept.
class CDlgNastaveniKomunikace : public DialogVorlenty {
    Q_OBJECT
  public:
    CDlgNastaveniKomunikace(const Nastaveni& nastaveni, bool rezimPruvodce,
                            QWidget* rodic = nullptr);

    // After OK: KomunikacniPort, RychlostPrenosu, Parita, PocetBitu and StopBity, as shown.
    void predej(Nastaveni& nastaveni) const;

    // "COM1" .. "COM32", then the serial devices present on this computer.
    static QStringList nabidkaPortu();

  private:
    QComboBox* pridejVolbu(int id, const QString& popisek, int radek);

    QComboBox* port_ = nullptr;
    QComboBox* rychlost_ = nullptr;
    QComboBox* bity_ = nullptr;
    QComboBox* stopBity_ = nullptr;
    QComboBox* parita_ = nullptr;
};

}  // namespace vorlenta
