#pragma once

#include <map>

#include "stavserialu.h"
#include "zdrojvysledku.h"

namespace vorlenta {

class Databaze;

// The rounds made of races of the history: each race's rows of vysledky (a racer by the roster
// id their result is tied to), scored by vysledkyKola (koloserialu.h). Read anew at each call.
class VysledkyZavoduHistorie : public ZdrojVysledkuKol {
  public:
    explicit VysledkyZavoduHistorie(Databaze& databaze) : databaze_(databaze) {}

    ZavodSerialu vysledkyKola(const KoloSerialu& kolo) override;

  private:
    Databaze& databaze_;
};

// The racers by roster id with their names and teams as the roster has them now.
std::map<std::int64_t, JezdecSerialu> jezdciSoupisky(Databaze& databaze,
                                                     const std::vector<ZavodSerialu>& kola);

// The championship's standings now: every round's results from the source, the racers from
// the roster. Throws ChybaHistorie when the file cannot be read.
StavSerialu spoctiSerial(Databaze& databaze, const DefiniceSerialu& definice,
                         ZdrojVysledkuKol& zdroj);

}  // namespace vorlenta
