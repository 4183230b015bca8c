#pragma once

#include <string>
#include <vector>

#include "formatrozjizdek.h"

namespace vorlenta {

// The schedule of a round as a pure function of the entrants' count N (in their seeding order,
// 1 = the best-ranked), the channels in use K (1..8, channels 1..K) and the options. It names
// the entrants by their number in the seeding order, so that anyone can check a format before
// the seeding exists; planrundy.h puts the evening's entrants into it.
//
// The rules, exactly as computed (the README lists them for users):
// - najednou: one heat, entrant i on channel i. Impossible for N > K.
// - rotace: H = max(N, K) heats of min(N, K) racers. For N >= K heat h (from 0) puts on channel
//   c (from 0) the entrant ((h + floor(c * N / K)) mod N) + 1; for N < K entrant e (from 0)
//   drives channel ((e + h) mod K) + 1 in every heat. Every entrant drives every channel once,
//   nobody twice in a heat, everybody sits out N - K heats (N >= K), and between two of an
//   entrant's drives (round the end of the round too) lie floor(N / K) - 1 or ceil(N / K) - 1
//   heats sat out.
// - podle-poradi: G = ceil(N / K) groups of consecutive seeds, sizes differing by at most one,
//   the bigger groups the better-ranked; the worst-ranked group runs first, the best last.
//   Inside a heat the better seed takes the lower channel.
// - finale: as podle-poradi without postup. With postup M (1..K-1) the first M of a lower final
//   move up into the next higher one and take its last M channels; the lowest final keeps all K
//   for seeded entrants, every higher one K - M. The fewest finals that hold every entrant
//   (or at most VolbyRozpisu::nejvyseFinale of them, full, with the best seeds), their fields
//   (seeded plus those moving up) differing by at most one, the bigger the higher; A is the
//   best final and runs last.
struct VolbyRozpisu {
    int postup = 0;         // finale: the racers who move up from each lower final
    int nejvyseFinale = 0;  // finale: at most this many finals, 0 = as many as all need
    // finale: the lowest final also takes M racers from a final already run (the finals
    // remade after a change, see planrundy.h)
    bool nejnizsiPrijima = false;
};

// One racer's place in a heat of the schedule.
struct MistoRozpisu {
    int kanal = 0;        // 1..K
    int nasazeni = 0;     // the entrant's number in the seeding order, 0 for one moving up
    int postupujici = 0;  // moving up: their place in the final run just before (1 = its first)
};

struct RozjizdkaRozpisu {
    int finale = -1;                    // a final: 0 = A, 1 = B, ...; -1 for the other formats
    std::vector<MistoRozpisu> mista{};  // by channel
};

// The heats in running order.
using Rozpis = std::vector<RozjizdkaRozpisu>;

inline constexpr int NEJVIC_KANALU = 8;
inline constexpr int NEJVIC_UCASTNIKU = 999;
inline constexpr int NEJVIC_FINALE = 26;  // A to Z

// Why the schedule is impossible, in Czech; empty when it can be made.
std::string chybaRozpisu(FormatRozjizdek format, int n, int k, const VolbyRozpisu& volby = {});
// The schedule; throws std::invalid_argument when chybaRozpisu says it is impossible.
Rozpis rozpis(FormatRozjizdek format, int n, int k, const VolbyRozpisu& volby = {});

// The letter of a final: "A" for 0, "B" for 1, ...
std::string oznaceniFinale(int finale);
// How a place names its entrant: "3" for seed 3, "B1" for the first of final B moving up.
std::string oznaceniMista(const RozjizdkaRozpisu& rozjizdka, const MistoRozpisu& misto);
// The schedule as `vorlenta-vecer rozpis` prints it: a line per racer in a heat, "heat TAB
// channel TAB entrant" (heat from 1 in running order), LF after every line.
std::string textRozpisu(const Rozpis& rozpis);

}  // namespace vorlenta
