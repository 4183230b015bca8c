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
class SchopnostVecera;
class SluzbaHistorie;
class SluzbaVecera;
struct ZdrojeSchopnosti;

// Reports and the results site as the main window knows them: the page "Tisk a web"; the items
// of the history window's menu "Výsledky" ("Tisk ...", "Uložit jako PDF ...", "Diplomy ...",
// "Karta závodníka ...", "Výsledky na web ..."), each on the race or racer chosen in that
// window; the same menu of the evening's window on the evening open there; and the site written
// again at the end of every evening when the page asks for it. What fails is said by a notice,
// never a box of its own.
class SchopnostTisku : public Schopnost {
  public:
    SchopnostTisku(const ZdrojeSchopnosti& zdroje, SchopnostHistorie& historie);

    // The evening's window gets its menu, the evening's end the site (made after the evening).
    void pripojVecer(SchopnostVecera& vecer);

    std::vector<StrankaMoznosti*> strankyMoznosti() override;

  private:
    std::optional<Protokol> protokolZavodu(const OknoHistorie& okno, bool diplomy);
    std::optional<Protokol> kartaZavodnika(const OknoHistorie& okno);
    std::optional<Protokol> protokolVecera(bool diplomy);
    void tiskni(const std::optional<Protokol>& p);
    void ulozPdf(const std::optional<Protokol>& p);
    void zapisWebZOkna();
    void zapisWebPoVeceru();
    void zapisWeb(const QString& slozka);
    QString slozkaVeceru(const QString& nastavena) const;
    void oznam(const QString& text, bool chyba);

    Dialogy& dialogy_;
    Oznameni& oznameni_;
    QWidget& okno_;
    SluzbaHistorie& historie_;
    SluzbaVecera* vecer_ = nullptr;
};

}  // namespace vorlenta
