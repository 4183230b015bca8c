#pragma once

#include <cstdint>
#include <optional>

#include "kontextkola.h"
#include "stavzavodu.h"

namespace vorlenta {

// Positions, leader and gaps for the racer whose crossing is being processed. Positions are
// never sorted: each lap moves the racer that crossed and shifts the ones it passed. In
// qualifying and practice (podleNejlepsiho) the field is ranked by the best lap instead, anew
// at every position step, and the steps that shift or mark gaps have nothing to do.
class PoradiZavodniku {
  public:
    PoradiZavodniku(StavZavodu& stav, KontextKola& kolo, bool podleNejlepsiho = false)
        : stav_(stav), kolo_(kolo), podleNejlepsiho_(podleNejlepsiho) {}

    // One place behind the last of the racers with at least as many laps.
    void urciPoradi();
    // Most laps wins; on equal laps the lower position, then the lower row.
    void najdiVedouciho();
    // Remembers when the racer reached its current lap count: the crossing time of the unit.
    void orazitkujKolo();
    // The racer's gap to the leader, laps behind and time since the leader's same lap.
    void napisZtratu();
    // Moves the racers between the two positions one place to make room, and marks stale
    // gaps when the head of the race changed.
    void posunOstatni(std::int32_t predchozi, std::int32_t nove);
    // The row of the leader now (-1 while nobody has a lap).
    int vedouci();
    // After a correction of the racer's laps: it leaves its place and is put back behind every
    // racer with more laps, or as many reached earlier; the others keep their order. A racer
    // left with no lap has no position. Where the head of the race changed (predtimVedouci is
    // the leader before the correction) every gap is worked out anew from the crossings
    // (ztratyZnovu), or goes stale until the racer's next lap, as races logged before did.
    void zaradPoOprave(int predtimVedouci, bool ztratyZnovu);

  private:
    std::optional<std::int64_t> razitko(int radek, std::int32_t pocetKol) const;
    void posunRadek(int radek, std::int32_t predchozi, std::int32_t nove);
    void oznacZastaralouZtratu(int radek, std::int32_t predchozi, std::int32_t nove);

    bool predOpravenym(int radek) const;
    void oznacZastaraleZtraty(int vedouci);
    void prepocitejZtraty();

    StavZavodu& stav_;
    KontextKola& kolo_;
    bool podleNejlepsiho_;
};

}  // namespace vorlenta
