#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "stavzavodu.h"

namespace vorlenta {

// A crossing the track unit reported, as the simulator writes it with --prujezdy.
struct OdeslanyPrujezd {
    std::int64_t cas = 0;          // when the car crossed, ms of the unit's first clock
    std::int64_t casJednotky = 0;  // what the record said
    bool kratce = false;           // on the line too briefly before a silence for a poll to be sure
};

// The laps of a replayed race against the crossings the unit sent. A racer's laps are the
// crossings after the one the program took for its start crossing; a counted lap is matched
// to the sent crossing with the same unit time, in order. A sent crossing with no lap is lost,
// a lap with no sent crossing is extra. Crossings of the last moments before the unit stopped,
// and crossings whose record a silence cut short (marked "# kratce" by the simulator), may
// never have been polled: unless counted, they are left out (neovereno).
class PorovnaniKol {
  public:
    // Sent crossings closer than this to the last one in the file are not expected.
    static constexpr std::int64_t KONEC_BEZ_KONTROLY = 3000;

    struct Vysledek {
        std::int64_t odeslano = 0;  // laps the unit reported
        std::int64_t zapocteno = 0;
        std::int64_t ztraceno = 0;
        std::int64_t navic = 0;
        std::int64_t neovereno = 0;
        std::int64_t bezCasu = 0;  // counted laps whose time is unknown ("...")
    };

    // After every replayed event: notes start crossings and counted laps of the racer rows.
    void poUdalosti(const StavZavodu& stav);

    // Reads the simulator's file; false with chyba set at a line it cannot read.
    bool ctiOdeslane(std::istream& text, std::string& chyba);

    // Per racer row with a car, then the whole; a line per row to `vypis`.
    Vysledek porovnej(std::ostream& vypis) const;

  private:
    Vysledek porovnejRadek(int radek, std::int64_t konec) const;
    void oznacKratky(const std::string& radek);

    std::array<std::int32_t, POCET_ZAVODNIKU> kola_{};
    std::array<bool, POCET_ZAVODNIKU> odstartovan_{};
    std::array<std::optional<std::int32_t>, POCET_ZAVODNIKU> startovniPrujezd_{};
    std::array<std::vector<std::int32_t>, POCET_ZAVODNIKU> zapoctene_{};  // unit times
    std::array<std::int64_t, POCET_ZAVODNIKU> bezCasu_{};
    std::map<int, std::vector<OdeslanyPrujezd>> odeslane_;  // by channel 1..8
};

}  // namespace vorlenta
