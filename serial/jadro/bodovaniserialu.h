#pragma once

#include <vector>

namespace vorlenta {

// The ready tables of points per final position.
inline const std::vector<int> BODY_10_8 = {10, 8, 6, 5, 4, 3, 2, 1};
inline const std::vector<int> BODY_25_18 = {25, 18, 15, 12, 10, 8, 6, 4, 2, 1};

enum class DruhBodovani {
    tabulka,              // the table: the p-th value for position p, 0 beyond it
    porazenychPlusJedna,  // as many points as racers beaten + 1
};

// A championship's points system (see poradiserialu.h for how it is applied).
struct BodovaniSerialu {
    DruhBodovani druh = DruhBodovani::tabulka;
    std::vector<int> tabulka = BODY_10_8;
    int zaNejrychlejsiKolo = 0;     // bonus: the fastest lap of the round
    int zaNejlepsiKvalifikaci = 0;  // bonus: the best qualifier of the round
    int zaUcast = 0;                // bonus: every result in a round
    int zaDiskvalifikaci = 0;       // a disqualified racer, instead of the position's points
    int zaNedokonceni = 0;          // a racer who did not finish, instead of the position's
    int skrtat = 0;                 // the worst results dropped
    int minimum = 0;                // the rounds with a result needed to be ranked

    bool operator==(const BodovaniSerialu&) const = default;
};

}  // namespace vorlenta
