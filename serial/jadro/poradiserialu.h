#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bodovaniserialu.h"
#include "zavodserialu.h"

namespace vorlenta {

// The standings of a championship as a pure function of its rounds' results and its points
// system: nothing is stored, so a changed result, points system or choice of rounds gives the
// new standings the moment they are computed again. Exactly as computed:
// - a racer's points in a round with a result: a disqualified racer zaDiskvalifikaci, one who
//   did not finish zaNedokonceni, else those of the position (tabulka: the p-th value, 0 beyond
//   the table; porazenychPlusJedna: the racers of the round with a worse position or none, + 1;
//   0 without a position); then + zaNejrychlejsiKolo, + zaNejlepsiKvalifikaci for those flagged
//   and + zaUcast. A round without a result of the racer scores 0 and counts as one of the
//   racer's results (it may be dropped);
// - the worst `skrtat` results are dropped: the fewest points first, of equal points the
//   earlier round first; the total adds the rest;
// - a racer with fewer than `minimum` rounds with a result is not ranked (no position), listed
//   after the ranked ones in the same order;
// - the order: the higher total; then count-back over the results that count (more first
//   places, then more second places, ...; a disqualified racer's position does not count); then
//   the better position in the latest round, over all rounds, where the two racers' positions
//   differ (a position beats none); racers still equal share the position (1, 2, 2, 4) and are
//   listed in the order they first appear in the rounds.
struct BodyZavodu {
    int body = 0;
    bool vysledek = false;  // the racer has a result in the round
    bool skrtnuto = false;  // dropped
};

struct RadekSerialu {
    std::int64_t jezdec = 0;
    std::optional<int> poradi{};  // none: not ranked (fewer rounds than the minimum)
    int celkem = 0;
    int vysledku = 0;                  // rounds with a result
    std::vector<BodyZavodu> zavody{};  // per round, in the rounds' order
};

std::vector<RadekSerialu> poradiSerialu(const std::vector<ZavodSerialu>& zavody,
                                        const BodovaniSerialu& bodovani);

// A championship per class: each class's racers only, each round's positions counted again
// among them (1 + the class's racers with a better position; none stays none), then as above.
// Racers without a class are left out.
std::map<std::string, std::vector<RadekSerialu>> poradiTrid(
    const std::vector<ZavodSerialu>& zavody, const BodovaniSerialu& bodovani,
    const std::map<std::int64_t, std::string>& tridy);

// Team standings: each round a team scores the points of its best `nejlepsich` racers in that
// round (their round points as above, before any drop); the total adds every round. The higher
// total first, then the more points in the latest round where the two teams' points differ;
// teams still equal share the position and are listed by name.
struct RadekTymu {
    std::string tym{};
    int poradi = 0;
    int celkem = 0;
    std::vector<int> zavody{};
};

std::vector<RadekTymu> poradiTymu(const std::vector<ZavodSerialu>& zavody,
                                  const BodovaniSerialu& bodovani,
                                  const std::map<std::int64_t, std::string>& tymy, int nejlepsich);

// A racer's points in a round by the system (the first rule above).
int bodyVysledku(const VysledekVSerialu& vysledek, const ZavodSerialu& zavod,
                 const BodovaniSerialu& bodovani);

}  // namespace vorlenta
