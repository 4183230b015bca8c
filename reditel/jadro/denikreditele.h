#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "stavjson.h"

namespace vorlenta {

// What was done from the director's page and the racers' stop buttons, newest first: who, what,
// when, and what the race made of it. Kept while the program runs, the last few hundred.
class DenikReditele {
  public:
    struct Zapis {
        std::string cas;  // the time of day, "14:03:12"
        std::string kdo;  // "Tablet 1", "Jezdec 3: Eva Černá"
        std::string co;   // "Kolo navíc: 3. Eva Černá"
        bool provedeno = false;
        std::string vysledek;  // the refusal, or what follows (a disqualification waits)
    };

    static constexpr std::size_t NEJVIC = 300;

    void zapis(Zapis zapis);
    const std::deque<Zapis>& zapisy() const { return zapisy_; }

    // [{"cas":..,"kdo":..,"co":..,"provedeno":..,"vysledek":..}], newest first.
    JsonZive json() const;

  private:
    std::deque<Zapis> zapisy_;
};

}  // namespace vorlenta
