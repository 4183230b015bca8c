#pragma once

#include "hostzavodu.h"
#include "kontextkola.h"
#include "nastavenizavodu.h"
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
    PravidlaZavodu(StavZavodu& stav, const Nastaveni& nastaveni, const NastaveniZavodu& zavod,
                   HostZavodu& host, KontextKola& kolo, PoradiZavodniku& poradi)
        : stav_(stav),
          nastaveni_(nastaveni),
          zavod_(zavod),
          host_(host),
          kolo_(kolo),
          poradi_(poradi) {}

    // True when the racer has finished: the chosen number of laps driven, or in a session
    // against the clock the first crossing after the time is up; the lap then ends. Practice
    // has no finish.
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
    const NastaveniZavodu& zavod_;
    HostZavodu& host_;
    KontextKola& kolo_;
    PoradiZavodniku& poradi_;
};

}  // namespace vorlenta
