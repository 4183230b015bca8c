#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "snimekzavodu.h"
#include "zpravavysilani.h"

namespace vorlenta {

// What the broker is sent of one track's race: from each snapshot of the race feed, in order,
// its laps and corrections (vorlenta/<track>/kola), its events (.../udalosti) and, when it
// changed, the race state (.../stav, retained: the JSON of the live results' /api/stav). Every
// lap and event message carries `zprava`, its number in this run of the program, so that a
// subscriber can tell a message sent again after a lost connection from a new one.
class ZpravyZavodu {
  public:
    explicit ZpravyZavodu(std::string trat);

    // Every snapshot of the feed in order: none may be skipped, each carries only the reports
    // of its own input.
    std::vector<ZpravaVysilani> zeSnimku(const SnimekZavodu& snimek);

    // The retained message of .../pripojeni: whether the program is there to send its race (the
    // broker sends the "false" one itself when the program goes without a word).
    static ZpravaVysilani pripojeni(const std::string& trat, bool pripojeno);

  private:
    void pridejDeni(const Deni& deni, const SnimekZavodu& snimek,
                    std::vector<ZpravaVysilani>& zpravy);

    std::string trat_;
    std::uint64_t zprava_ = 0;
    std::string posledniStav_;  // the last state sent, without the snapshot's number
};

}  // namespace vorlenta
