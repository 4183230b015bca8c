#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "protokol.h"
#include "schopnost.h"

class QWidget;

namespace vorlenta {

class Dialogy;
class OknoHistorie;
class Oznameni;
class OknoSerialu;
class SchopnostHistorie;
class SchopnostSerialu;
class SchopnostVecera;
class SluzbaHistorie;
class SluzbaSerialu;
struct SerialSeStavem;
class SluzbaVecera;
struct ZdrojeSchopnosti;

// Reports and the results site as the main window knows them: the page "Tisk a web"; the items
// of the history window's menu "Výsledky" ("Tisk ...", "Uložit jako PDF ...", "Diplomy ...",
// "Karta závodníka ...", "Výsledky na web ..."), each on the race or racer chosen in that
// window; the same menu of the evening's window on the evening open there and of the season's
// window on the standings in view; and the site written
// again at the end of every evening when the page asks for it. What fails is said by a notice,
// never a box of its own.
class SchopnostTisku : public Schopnost {
  public:
    SchopnostTisku(const ZdrojeSchopnosti& zdroje, SchopnostHistorie& historie);

    // The evening's window gets its menu, the evening's end the site (made after the evening).
    void pripojVecer(SchopnostVecera& vecer);
    // The window "Seriály ..." gets the same menu on the standings in view; the racer's card
    // and the site the championships' standings as that window shows them.
    void pripojSerial(SchopnostSerialu& serial);

    std::vector<StrankaMoznosti*> strankyMoznosti() override;

  private:
    std::optional<Protokol> protokolZavodu(const OknoHistorie& okno, bool diplomy);
    std::optional<Protokol> kartaZavodnika(const OknoHistorie& okno);
    std::optional<Protokol> protokolVecera(bool diplomy);
    std::optional<Protokol> protokolSerialu(const OknoSerialu& okno, bool diplomy);
    // The same three items in a window's menu "Výsledky", on the report `protokol` makes.
    template <typename Okno>
    void pridejTisk(Okno& okno, std::function<std::optional<Protokol>(bool diplomy)> protokol);
    void tiskni(const std::optional<Protokol>& p);
    void ulozPdf(const std::optional<Protokol>& p);
    void zapisWebZOkna();
    void zapisWebPoVeceru();
    void zapisWeb(const QString& slozka);
    QString slozkaVeceru(const QString& nastavena) const;
    void oznam(const QString& text, bool chyba);
    // Every championship with its standings now; none without the season's capability.
    std::vector<SerialSeStavem> serialy();

    Dialogy& dialogy_;
    Oznameni& oznameni_;
    QWidget& okno_;
    SluzbaHistorie& historie_;
    SluzbaVecera* vecer_ = nullptr;
    SluzbaSerialu* serial_ = nullptr;
};

}  // namespace vorlenta
