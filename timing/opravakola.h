#pragma once

#include <cstdint>

#include "hostzavodu.h"
#include "kontextkola.h"
#include "nastavenizavodu.h"
#include "stavzavodu.h"

namespace vorlenta {

class Nastaveni;

// The race director adds a lap to a racer (+1: the sensor missed a crossing) or takes one away
// (-1: a crossing was counted twice, a car put back past the line). The position, the gaps
// and the finish follow as after a lap; the lap has no time of its own, so the last lap, the
// best lap and the top speed stay. A correction the race cannot take is refused with a
// message: before the start, on a lane without a racer, below zero laps, and a lap added to a
// disqualified racer or to one in the finish.
class OpravaKola {
  public:
    OpravaKola(StavZavodu& stav, const Nastaveni& nastaveni, const NastaveniZavodu& zavod,
               HostZavodu& host, std::int64_t t, int radek);

    // pocet +1 or -1.
    void proved(std::int32_t pocet);
    // A penalty's laps taken away (pocet below 0) or given back, without the refusals of a
    // correction: a penalty has its own. Each lap goes out as a correction of one lap, so that
    // the lists of laps add up to the table.
    void uprav(std::int32_t pocet);

  private:
    bool odmitnuta(std::int32_t pocet);
    void odmitni(const std::string& text);
    void pridejRazitko();
    void cilPoOprave(std::int32_t pocet);

    StavZavodu& stav_;
    const Nastaveni& nastaveni_;
    const NastaveniZavodu& zavod_;
    HostZavodu& host_;
    KontextKola kolo_;
};

}  // namespace vorlenta
