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
class SluzbaSerialu;
struct ZdrojeSchopnosti;

// The club's championships as the main window knows them: "Seriály ..." in "Soubor" with its
// window, open at any time, during a race too; the service over the club's database (the
// history's file), which its window and the live page follow. The window goes: the file closes.
class SchopnostSerialu : public Schopnost {
  public:
    explicit SchopnostSerialu(const ZdrojeSchopnosti& zdroje);
    ~SchopnostSerialu() override;

    void zastav() override;

    // "Seriály ...": the window, brought up again when it is open.
    void OnSerialy();

    SluzbaSerialu& sluzba() { return *sluzba_; }
    OknoSerialu* okno() const;

    // What another capability adds to every window "Seriály ..." made from now on (the
    // reports' items of its menu "Výsledky").
    void pridejDoOkna(std::function<void(OknoSerialu&)> doplnek);

  private:
    Dialogy& dialogy_;
    QWidget& hlavniOkno_;
    std::unique_ptr<SluzbaSerialu> sluzba_;
    QPointer<OknoSerialu> okno_;
    std::vector<std::function<void(OknoSerialu&)>> doplnky_;
};

}  // namespace vorlenta
