#pragma once

#include "hostzavodu.h"
#include "kontextkola.h"
#include "nastavenizavodu.h"
#include "poradizavodniku.h"
#include "pravidlazavodu.h"
#include "stavzavodu.h"

namespace vorlenta {

class Nastaveni;

// The lap sequence of one crossing of a racer's channel: lap count, times and speeds, then
// positions, gaps and the race rules, and the row handed to the scoreboard.
class PrubehKola {
  public:
    // `neznamyCas`: the lap began before a restart of the unit, so its time is unknown.
    PrubehKola(StavZavodu& stav, const Nastaveni& nastaveni, const NastaveniZavodu& zavod,
               HostZavodu& host, std::int64_t t, int kanal, const Zaznam& zaznam,
               bool neznamyCas = false);

    void proved();

  private:
    void spocitejCasKola();
    bool dokoncenyZavodnik();
    void zapisKolo();
    void zapisRekordy();
    void ohlasKolo();
    PokracovaniKola odRazitka();
    void ukonciKolo();
    bool diskvalifikovan() const;

    StavZavodu& stav_;
    const Nastaveni& nastaveni_;
    HostZavodu& host_;
    KontextKola kolo_;
    PoradiZavodniku poradi_;
    PravidlaZavodu pravidla_;
    bool cilPosouvaOstatni_;
};

}  // namespace vorlenta
