#pragma once

#include <climits>
#include <cstdint>
#include <vector>

#include "moznostihlasu.h"
#include "ohlaseni.h"
#include "snimekzavodu.h"

namespace vorlenta {

// What is worth saying after an input of the race, from the feed's snapshot alone (its reports
// and where the race stands): a new leader, a new fastest lap of the race, the leader's laps to
// go or the time to go and the time up, a finish with its position in the table (finishes of
// one input in the table's order), a disqualification and a return, a track call and the
// resume, the race director's penalties and warnings and those taken back, and every lap of the
// chosen racers. It keeps what it has told of one race; a new
// race wants a new one.
class Hlasatel {
  public:
    std::vector<Ohlaseni> sleduj(const SnimekZavodu& snimek, const MoznostiHlasu& moznosti);

    // The row of the racer who leads; -1 before the first lap.
    std::int32_t vedouci() const { return vedouci_; }

  private:
    void deni(const Deni& deni, const SnimekZavodu& snimek, const MoznostiHlasu& moznosti,
              std::vector<Ohlaseni>& ohlaseni, std::vector<Ohlaseni>& zbyva);
    void kolo(const Deni& deni, const SnimekZavodu& snimek, const MoznostiHlasu& moznosti,
              std::vector<Ohlaseni>& ohlaseni, std::vector<Ohlaseni>& zbyva);
    static void seradCile(const SnimekZavodu& snimek, std::vector<Ohlaseni>& ohlaseni);
    void vedeni(const SnimekZavodu& snimek, const MoznostiHlasu& moznosti,
                std::vector<Ohlaseni>& ohlaseni);
    void zbyvaCas(const SnimekZavodu& snimek, const MoznostiHlasu& moznosti,
                  std::vector<Ohlaseni>& zbyva);

    std::int32_t vedouci_ = -1;
    std::int32_t zbyvaKol_ = INT32_MAX;  // the fewest laps to go told so far
    std::int64_t zbyvaMs_ = -1;          // the time to go at the last snapshot; -1 unknown
    bool bylRekord_ = false;             // the race has a fastest lap to beat
};

}  // namespace vorlenta
