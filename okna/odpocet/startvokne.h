#pragma once

#include <QRect>
#include <functional>

#include "oknostartu.h"

class QWidget;

namespace vorlenta {
class Casovace;
class Dialogy;
class Nastaveni;
class PrehravacZvuku;
}  // namespace vorlenta

// The start sequence's window half on a real top-level window: the window's slide and growth
// on the board's screen (the primary one unless another is chosen, obrazovkatabule.h), its
// countdown and animation timers (2, 1), the sounds and the false-start question. What the start
// means to the race and the menu is the main window's, through the handlers it gives.
class StartVOkne : public OknoStartu {
  public:
    struct Obsluhy {
        std::function<bool(int kanal)> odstartovan;
        std::function<void(int kanal)> ulityStart;
        std::function<vorlenta::ReakceNaUlityStart()> reakceNaUlityStart;
        std::function<void(int kanal)> penalizujUlityStart;
        std::function<void()> ukonciProgram;
        std::function<void()> prepniNaZavod;
        std::function<void()> vstupDoTabule;
    };

    // The names in the false-start question are read from the settings at the question.
    StartVOkne(QWidget& okno, vorlenta::Casovace& casovace, vorlenta::PrehravacZvuku& zvuky,
               vorlenta::Dialogy& dialogy, const vorlenta::Nastaveni& nastaveni, Obsluhy obsluhy);

    // The window's outer frame relative to the board's screen; all edges negative while the
    // window is minimised.
    QRect ramOkna() const;
    // The start-up window keeps its fixed size until its first move.
    bool pevnaVelikost() const { return pevnaVelikost_; }

    QSize obrazovka() const override;
    void presun(const QRect& ram) override;
    void zobrazMaximalizovane() override;
    void spustOdpocet() override;
    void zastavOdpocet() override;
    void zastavAnimaci() override;
    void zvuk(const QString& cesta) override;
    bool odstartovan(int kanal) const override { return obsluhy_.odstartovan(kanal); }
    bool potvrdUlityStart(int kanal) override;
    void ulityStart(int kanal) override { obsluhy_.ulityStart(kanal); }
    void ukonciProgram() override { obsluhy_.ukonciProgram(); }
    vorlenta::ReakceNaUlityStart reakceNaUlityStart() const override {
        return obsluhy_.reakceNaUlityStart();
    }
    void penalizujUlityStart(int kanal) override { obsluhy_.penalizujUlityStart(kanal); }
    void prepniNaZavod() override { obsluhy_.prepniNaZavod(); }
    void vstupDoTabule() override { obsluhy_.vstupDoTabule(); }

  private:
    void uvolniVelikost();

    QWidget& okno_;
    vorlenta::Casovace& casovace_;
    vorlenta::PrehravacZvuku& zvuky_;
    vorlenta::Dialogy& dialogy_;
    const vorlenta::Nastaveni& nastaveni_;
    Obsluhy obsluhy_;
    bool pevnaVelikost_ = true;
};
