#pragma once

#include <QRect>
#include <array>

#include "hlidacpohybu.h"

class GeneratorZpozdeni;
class OknoStartu;
class StavOdpoctu;

// The phases of a race's start, from the start-up window to the race view.
enum FazeStartu : int {
    FAZE_POSUN = 0,      // the window slides down
    FAZE_ODPOCET = 1,    // the lights count
    FAZE_START_DAN = 2,  // the lights went out; the next animation tick switches the menu
    FAZE_RUST = 3,       // the window grows to the full screen
    FAZE_TABULE = 4,     // the race view
};

// The start sequence behind the main window's animation timer (10 ms) and countdown timer
// (100 ms): the slide, the five lights with their sounds and false-start questions (or what
// the race director chose instead: a penalty without a question, or no reaction), the random
// delay, the start signal and the growth to the full screen.
class SekvenceStartu {
  public:
    static constexpr int INTERVAL_ANIMACE = 10;
    static constexpr int INTERVAL_ODPOCTU = 100;
    static constexpr int POCET_ZAVODNIKU = 8;

    SekvenceStartu(OknoStartu& okno, StavOdpoctu& odpocet, GeneratorZpozdeni& zpozdeni);

    // The animation timer has just been started.
    void zacni();
    // The window's part of the restart reset.
    void restart();

    // One tick of each timer, with the window's rectangle as the tick began (all edges
    // negative while the window is minimised).
    void OnAnimace(const QRect& okno);
    void OnOdpocet(const QRect& okno);

    int FazeStartu = FAZE_POSUN;
    int PocitadloOdpoctu = 0;
    int NahodneZpozdeni = 0;

  private:
    void posun(const QRect& okno);
    void rust(const QRect& okno);
    void doTabule();
    // False when the program is ending.
    bool kontrolaUlitehoStartu();
    bool otazkaUlitehoStartu(int kanal);

    OknoStartu& okno_;
    StavOdpoctu& odpocet_;
    GeneratorZpozdeni& zpozdeni_;
    HlidacPohybu hlidac_;
    // The racers whose jump start was penalised in this race: once each.
    std::array<bool, POCET_ZAVODNIKU> penalizovan_{};
};
