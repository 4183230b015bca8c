#pragma once

#include <QPointer>
#include <memory>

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

  private:
    Dialogy& dialogy_;
    QWidget& hlavniOkno_;
    std::unique_ptr<SluzbaSerialu> sluzba_;
    QPointer<OknoSerialu> okno_;
};

}  // namespace vorlenta
