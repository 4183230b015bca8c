#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formatrozjizdek.h"
#include "rozpis.h"
#include "vysledekrozjizdky.h"

namespace vorlenta {

// A racer's place in a heat of the evening.
struct MistoRozjizdky {
    int kanal = 0;
    std::optional<std::int64_t> ucastnik{};  // the roster id; none while not known yet
    int nasazeni = 0;     // from the schedule: the seed (in the round's seeding), 0 if none
    int postupujici = 0;  // from the schedule: moving up as the n-th of the final run before
};

struct RozjizdkaRundy {
    int finale = -1;  // a final: 0 = A, 1 = B, ...
    bool odjeta = false;
    std::vector<MistoRozjizdky> mista{};  // by channel
};

struct PlanRundy {
    std::vector<RozjizdkaRundy> rozjizdky{};  // in running order: those run first
    std::string chyba{};  // why the rest cannot be made (in Czech), e.g. too many for najednou
};

// The heats of a round as a pure function of the heats run so far and the entrants now:
// the heats run stay as they were run; the rest are made again from the format for the
// entrants now (`nasazeni`: roster ids in the round's seeding order, the best first):
// - najednou: the one heat, unless it was run;
// - podle-poradi: the groups of the entrants who have not driven in the round yet;
// - finale: the finals of the entrants who have not driven a final yet, above those run; the
//   lowest of them takes the first M of the last final run (VolbyRozpisu::nejnizsiPrijima);
//   those moving up are filled once the final below has been run, from its order (the placed by
//   position, then the others by channel) among the entrants now;
// - rotace: the rest of the formula's schedule for the entrants now while the heats run are its
//   first heats; otherwise (an entrant came or went) each entrant's missing channels by
//   dokonceniRotace (rotace.h).
// With no change the plan is the schedule of rozpis.h, so it never moves under the operator.
PlanRundy planRundy(FormatRozjizdek format, int kanalu, const VolbyRozpisu& volby,
                    const std::vector<std::int64_t>& nasazeni,
                    const std::vector<VysledekRozjizdky>& odjete);

// The order of a final that was run: its placed racers by position, then the others by channel.
std::vector<std::int64_t> poradiVeFinale(const VysledekRozjizdky& finale);

}  // namespace vorlenta
