#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "schopnost.h"

class QWidget;

namespace vorlenta {

class Dialogy;
class OknoSerialu;
class Oznameni;
class PoradiNaTabuli;
class SluzbaSerialu;
class SluzbaVecera;
class ZiveSerialy;
class ZiveVysledky;
struct ZdrojeSchopnosti;

// The club's championships as the main window knows them: "Seriály ..." in "Soubor" with its
// window, open at any time, during a race too; the service over the club's database (the
// history's file), which its window and the live page follow; after an evening's last heat the
// standings of the championship chosen in "Další možnosti ..." over the board, until closed
// or the next start. The window goes: the file closes.
class SchopnostSerialu : public Schopnost {
  public:
    explicit SchopnostSerialu(const ZdrojeSchopnosti& zdroje);
    ~SchopnostSerialu() override;

    std::vector<StrankaMoznosti*> strankyMoznosti() override;
    void zastav() override;
    // The next start closes the standings over the board.
    void pripravZavod(PripravaZavodu& priprava) override;

    // The evening's end shows the standings over the board (when the page asks for it).
    void pripojVecer(SluzbaVecera& vecer);
    // The standings on the live results' page /serie, from the same service as the window.
    void pripojZive(ZiveVysledky& zive);
    // The standings of the championship chosen over the board now; false when none is chosen
    // or it cannot be shown (said by a notice).
    bool ukazNaTabuli();
    const PoradiNaTabuli* naTabuli() const { return naTabuli_; }

    // "Seriály ...": the window, brought up again when it is open.
    void OnSerialy();

    SluzbaSerialu& sluzba() { return *sluzba_; }
    OknoSerialu* okno() const;

    // What another capability adds to every window "Seriály ..." made from now on (the
    // reports' items of its menu "Výsledky").
    void pridejDoOkna(std::function<void(OknoSerialu&)> doplnek);

  private:
    // The standings over the board again, as they are now.
    void obnovNaTabuli();

    Dialogy& dialogy_;
    Oznameni& oznameni_;
    QWidget& hlavniOkno_;
    PoradiNaTabuli* naTabuli_;
    QString nazevNaTabuli_;
    std::unique_ptr<SluzbaSerialu> sluzba_;
    std::unique_ptr<ZiveSerialy> zive_;
    QPointer<OknoSerialu> okno_;
    std::vector<std::function<void(OknoSerialu&)>> doplnky_;
};

}  // namespace vorlenta
