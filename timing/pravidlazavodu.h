#pragma once

#include "hostzavodu.h"
#include "kontextkola.h"
#include "poradizavodniku.h"
#include "stavzavodu.h"

namespace vorlenta {

class Nastaveni;

// Where the lap sequence goes after the rules at the end of a lap.
enum class PokracovaniKola {
    konecKola,      // the row is done and goes to the scoreboard
    dalsiPrechod,   // a disqualified racer's crossing: nothing to show
    znovuOdPoradi,  // the return to the race: positions and the rest of the lap once more
};

// Finish, disqualification, leavings of the track, tank flags and the return to the race.
class PravidlaZavodu {
  public:
    PravidlaZavodu(StavZavodu& stav, const Nastaveni& nastaveni, HostZavodu& host,
                   KontextKola& kolo, PoradiZavodniku& poradi)
        : stav_(stav), nastaveni_(nastaveni), host_(host), kolo_(kolo), poradi_(poradi) {}

    // True when the racer has driven the chosen number of laps; the lap then ends.
    bool testCile();
    PokracovaniKola pravidlaNaKonciKola();

  private:
    PokracovaniKola diskvalifikuj();
    void vlajkyNadrze();
    PokracovaniKola pocitejVyjeti();
    PokracovaniKola prujezdDiskvalifikovaneho();
    PokracovaniKola navratDoZavodu();
    bool diskvalifikovan() const;

    StavZavodu& stav_;
    const Nastaveni& nastaveni_;
    HostZavodu& host_;
    KontextKola& kolo_;
    PoradiZavodniku& poradi_;
};

}  // namespace vorlenta
