#pragma once

#include <functional>

namespace vorlenta {

// Whether the track unit's line is read as the bytes arrive: remembered on the page "Rychlé
// čtení" of "Další možnosti ...", off until the operator turns it on, or turned on for one run
// by --rychle-cteni. Whoever reads the line is told at once and after every change; a race
// takes the option in force when it starts.
class RychleCteni {
  public:
    // Where the option is remembered (UlozeneHodnoty::moznost).
    static constexpr const char* STRANKA = "RychleCteni";
    static constexpr const char* KLIC = "zapnuto";

    using Pouziti = std::function<void(bool zapnuto)>;

    RychleCteni(bool zPrikazoveRadky, Pouziti pouzij);

    bool zapnuto() const;
    // The page was confirmed: the option in force goes to the reader again.
    void poZmene();

    // Whether the command line turned it on for this run.
    bool zPrikazoveRadky() const { return zPrikazoveRadky_; }

  private:
    bool zPrikazoveRadky_;
    Pouziti pouzij_;
};

}  // namespace vorlenta
