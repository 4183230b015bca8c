#pragma once

#include <QString>
#include <optional>

#include "protokol.h"
#include "schopnost.h"

class QWidget;

namespace vorlenta {

class Dialogy;
class OknoHistorie;
class Oznameni;
class SchopnostHistorie;
struct ZdrojeSchopnosti;

// Reports and the results site as the main window knows them: the page "Tisk a web" and the
// items of the history window's menu "Výsledky" ("Tisk ...", "Uložit jako PDF ...", "Diplomy
// ...", "Výsledky na web ..."), each on the race chosen in that window. What fails is said by a
// notice, never a box of its own.
class SchopnostTisku : public Schopnost {
  public:
    SchopnostTisku(const ZdrojeSchopnosti& zdroje, SchopnostHistorie& historie);

    std::vector<StrankaMoznosti*> strankyMoznosti() override;

    // The items' work, on the window's chosen race.
    void tiskni(const OknoHistorie& okno);
    void ulozPdfZavodu(const OknoHistorie& okno, bool diplomy);
    void zapisWebHistorie(const OknoHistorie& okno);

  private:
    std::optional<Protokol> protokolZavodu(const OknoHistorie& okno, bool diplomy);
    void oznam(const QString& text, bool chyba);

    Dialogy& dialogy_;
    Oznameni& oznameni_;
    QWidget& okno_;
};

}  // namespace vorlenta
