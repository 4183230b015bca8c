/*
 * Checks the schedules that rozpis builds from the number of entrants, the number of channels and
 * the format, before any real entrant is known. Places hold seeds, 1 being the best, or a mark for
 * somebody moving up from a lower final. The helpers state rules that must hold whatever the
 * schedule looks like, and the tests sweep them over 1 to 20 entrants and each channel count up to
 * NEJVIC_KANALU. Exact line-ups are compared only where one small example says more than a rule.
 * Inputs that cannot be scheduled must give a precise error text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "rozpis.h"

namespace vorlenta {

namespace {

// Names the case in a failure message, since one test runs through hundreds of combinations.
std::string popis(FormatRozjizdek format, int n, int k, int postup = 0) {
    return std::string(kodFormatu(format)) + " N=" + std::to_string(n) + " K=" + std::to_string(k) +
           (postup > 0 ? " postup=" + std::to_string(postup) : "");
}

// What holds for every schedule: channels 1..K, each once and in order in a heat, entrants
// 1..N, nobody twice in a heat.
void overHeaty(const Rozpis& r, int n, int k) {
    for (const RozjizdkaRozpisu& heat : r) {
        std::set<int> jezdci;
        // Starting at 0 makes the first check demand a channel of at least 1, and the strict
        // comparison then rules out both repeats and a wrong order.
        int predchozi = 0;
        for (const MistoRozpisu& m : heat.mista) {
            EXPECT_GT(m.kanal, predchozi);
            EXPECT_LE(m.kanal, k);
            predchozi = m.kanal;
            // A seed of 0 marks a place for somebody moving up, whose identity the schedule cannot
            // know, so such places are left out of the entrant checks.
            if (m.nasazeni > 0) {
                EXPECT_LE(m.nasazeni, n);
                EXPECT_TRUE(jezdci.insert(m.nasazeni).second) << "entrant twice in a heat";
            }
        }
    }
}

// Seeds in running order, each seed's heat; every entrant exactly once.
std::map<int, int> heatyNasazenych(const Rozpis& r, int n) {
    std::map<int, int> heat;
    for (std::size_t h = 0; h < r.size(); ++h) {
        for (const MistoRozpisu& m : r[h].mista) {
            if (m.nasazeni > 0) {
                // emplace refuses a seed that is already there, which catches an entrant placed in
                // two heats. Together with the size check below, nobody is missing either.
                EXPECT_TRUE(heat.emplace(m.nasazeni, static_cast<int>(h)).second);
            }
        }
    }
    EXPECT_EQ(static_cast<int>(heat.size()), n);
    return heat;
}

// Counts the places with a known seed; the rest of the heat belongs to those moving up.
int seeded(const RozjizdkaRozpisu& heat) {
    return static_cast<int>(std::count_if(heat.mista.begin(), heat.mista.end(),
                                          [](const MistoRozpisu& m) { return m.nasazeni > 0; }));
}

// Groups of consecutive seeds, the better in later heats, the better seed on the lower channel.
void overSkupiny(const Rozpis& r) {
    // Higher than any seed used here, so the first heat passes the comparison whatever its seeds
    // are.
    int dalsiNejhorsi = 1000000;
    for (const RozjizdkaRozpisu& heat : r) {
        std::vector<int> seedy;
        for (const MistoRozpisu& m : heat.mista) {
            if (m.nasazeni > 0) {
                seedy.push_back(m.nasazeni);
            }
        }
        // front() and back() below need at least one seed, so an empty group has to end the check
        // here.
        ASSERT_FALSE(seedy.empty());
        EXPECT_TRUE(std::is_sorted(seedy.begin(), seedy.end()));
        // In a sorted group without repeats this holds only when no seed is skipped: for 5, 6, 7,
        // 8 it is 8 - 5 + 1 = 4.
        EXPECT_EQ(seedy.back() - seedy.front() + 1, static_cast<int>(seedy.size()));
        EXPECT_LT(seedy.back(), dalsiNejhorsi) << "a better group runs later";
        dalsiNejhorsi = seedy.front();
    }
}

// Sizes may differ by one at most and never shrink from heat to heat: 11 entrants on 4 channels
// run as 3, 4, 4.
void overVelikosti(const Rozpis& r) {
    std::size_t nejmensi = 1000, nejvetsi = 0, predchozi = 0;
    for (const RozjizdkaRozpisu& heat : r) {
        nejmensi = std::min(nejmensi, heat.mista.size());
        nejvetsi = std::max(nejvetsi, heat.mista.size());
        EXPECT_GE(heat.mista.size(), predchozi) << "the bigger fields are the better ranked";
        predchozi = heat.mista.size();
    }
    EXPECT_LE(nejvetsi - nejmensi, 1U);
}

// The longest run of heats an entrant sits out (within the round).
int nejdelsiPauza(const Rozpis& r, int seed) {
    int nejdelsi = 0, bez = 0;
    for (const RozjizdkaRozpisu& heat : r) {
        const bool jede = std::any_of(heat.mista.begin(), heat.mista.end(),
                                      [&](const MistoRozpisu& m) { return m.nasazeni == seed; });
        // The count starts again with each drive. The waits before the first drive and after the
        // last one count as well, because the loop covers all heats of the round.
        bez = jede ? 0 : bez + 1;
        nejdelsi = std::max(nejdelsi, bez);
    }
    return nejdelsi;
}

void overRotaci(int n, int k) {
    const Rozpis r = rozpis(FormatRozjizdek::rotace, n, k);
    overHeaty(r, n, k);
    ASSERT_EQ(static_cast<int>(r.size()), std::max(n, k));
    std::set<std::pair<int, int>> jizdy;  // entrant, channel
    for (const RozjizdkaRozpisu& heat : r) {
        // With fewer entrants than channels all of them run in every heat and some channels stay
        // empty; otherwise every channel is taken.
        EXPECT_EQ(static_cast<int>(heat.mista.size()), std::min(n, k));
        for (const MistoRozpisu& m : heat.mista) {
            EXPECT_TRUE(jizdy.insert({m.nasazeni, m.kanal}).second) << "a channel twice";
        }
    }
    // max(n, k) heats of min(n, k) places make n * k drives. As no pair of entrant and channel
    // came up twice, that number means each pair occurs exactly once.
    EXPECT_EQ(static_cast<int>(jizdy.size()), n * k) << "every entrant on every channel";
    // This is n / k rounded up, less one: 10 entrants on 4 channels may sit out (10 + 3) / 4 - 1 =
    // 2 heats in a row. With n <= k nobody waits at all.
    const int nejvicePauzy = n >= k ? (n + k - 1) / k - 1 : 0;
    for (int e = 1; e <= n; ++e) {
        EXPECT_LE(nejdelsiPauza(r, e), nejvicePauzy) << "entrant " << e;
    }
}

void overFinale(int n, int k, int m) {
    const VolbyRozpisu volby{m, 0, false};
    const Rozpis r = rozpis(FormatRozjizdek::finale, n, k, volby);
    overHeaty(r, n, k);
    heatyNasazenych(r, n);
    overSkupiny(r);
    overVelikosti(r);
    const int g = static_cast<int>(r.size());
    if (g >= 2) {
        // The lowest final seats k seeds and each one above it k - m, so g - 1 finals would hold
        // (g - 2) * (k - m) + k. For n=11, k=4, m=1 there are 4 finals, and three would hold only
        // 2 * 3 + 4 = 10.
        EXPECT_LT((g - 2) * (k - m) + k, n) << "one final fewer would hold them all";
    }
    for (int h = 0; h < g; ++h) {
        const RozjizdkaRozpisu& heat = r[static_cast<std::size_t>(h)];
        EXPECT_EQ(heat.finale, g - 1 - h) << "the lowest final first, A last";
        const int postupuje = static_cast<int>(heat.mista.size()) - seeded(heat);
        // Nothing lies below the first heat, so nobody can move up into it; each later final keeps
        // exactly m places open.
        EXPECT_EQ(postupuje, h == 0 ? 0 : m);
        EXPECT_GE(seeded(heat), 1);
        for (std::size_t i = 0; i < heat.mista.size(); ++i) {
            // Seeds take the lower channels. The places after them count from 1, the position in
            // the lower final that earns the place.
            const bool nahore = static_cast<int>(i) >= seeded(heat);
            EXPECT_EQ(heat.mista[i].postupujici,
                      nahore ? static_cast<int>(i) - seeded(heat) + 1 : 0)
                << "those moving up on the last channels";
        }
        if (h + 1 < g) {
            // If a final had no more than m racers, all of them would move up and it would decide
            // nothing.
            EXPECT_GT(static_cast<int>(heat.mista.size()), m) << "somebody stays below";
        }
    }
}

}  // namespace

TEST(Rozpis, NajednouOverVsechnaNaK) {
    for (int k = 1; k <= NEJVIC_KANALU; ++k) {
        for (int n = 1; n <= 20; ++n) {
            SCOPED_TRACE(popis(FormatRozjizdek::najednou, n, k));
            // The error text and the exception belong together: where chybaRozpisu gives a reason,
            // rozpis must throw and return no partial schedule.
            if (n > k) {
                EXPECT_FALSE(chybaRozpisu(FormatRozjizdek::najednou, n, k).empty());
                EXPECT_THROW(rozpis(FormatRozjizdek::najednou, n, k), std::invalid_argument);
                continue;
            }
            const Rozpis r = rozpis(FormatRozjizdek::najednou, n, k);
            ASSERT_EQ(r.size(), 1U);
            overHeaty(r, n, k);
            heatyNasazenych(r, n);
            for (int i = 0; i < n; ++i) {
                EXPECT_EQ(r[0].mista[static_cast<std::size_t>(i)].kanal, i + 1);
                EXPECT_EQ(r[0].mista[static_cast<std::size_t>(i)].nasazeni, i + 1);
            }
        }
    }
}

TEST(Rozpis, RotaceKazdyNaKazdemKanaluJednou) {
    for (int k = 1; k <= NEJVIC_KANALU; ++k) {
        for (int n = 1; n <= 20; ++n) {
            SCOPED_TRACE(popis(FormatRozjizdek::rotace, n, k));
            overRotaci(n, k);
        }
    }
}

TEST(Rozpis, PodlePoradiSkupinyNejlepsiNaKonec) {
    for (int k = 1; k <= NEJVIC_KANALU; ++k) {
        for (int n = 1; n <= 20; ++n) {
            SCOPED_TRACE(popis(FormatRozjizdek::podlePoradi, n, k));
            const Rozpis r = rozpis(FormatRozjizdek::podlePoradi, n, k);
            overHeaty(r, n, k);
            heatyNasazenych(r, n);
            overSkupiny(r);
            overVelikosti(r);
            // The number of entrants over channels, rounded up: 11 on 4 needs (11 + 3) / 4 = 3
            // heats.
            EXPECT_EQ(static_cast<int>(r.size()), (n + k - 1) / k);
            EXPECT_TRUE(std::all_of(r.begin(), r.end(),
                                    [](const RozjizdkaRozpisu& h) { return h.finale == -1; }));
        }
    }
}

TEST(Rozpis, FinaleSPostupemIBezNej) {
    for (int k = 1; k <= NEJVIC_KANALU; ++k) {
        for (int n = 1; n <= 20; ++n) {
            // m stops at k - 1, since a final with all k places open would have no seed of its own
            // and is refused as input.
            for (int m = 0; m < k; ++m) {
                SCOPED_TRACE(popis(FormatRozjizdek::finale, n, k, m));
                overFinale(n, k, m);
            }
        }
    }
}

TEST(Rozpis, NejvyseFinaleVezmeNejlepsiDoPlnychFinale) {
    // 11 entrants on 4 channels, A and B only, one moving up: B seeds 4-7, A seeds 1-3 + B1.
    const Rozpis r = rozpis(FormatRozjizdek::finale, 11, 4, {1, 2, false});
    // Each line is heat, channel and seed, parted by tabs, with "B1" for the winner of B. Seeds 8
    // to 11 do not appear: the cap of two finals leaves them out of the schedule.
    EXPECT_EQ(textRozpisu(r),
              "1\t1\t4\n1\t2\t5\n1\t3\t6\n1\t4\t7\n"
              "2\t1\t1\n2\t2\t2\n2\t3\t3\n2\t4\tB1\n");
}

TEST(Rozpis, NemozneZadani) {
    struct Pripad {
        FormatRozjizdek format;
        int n, k;
        VolbyRozpisu volby;
        std::string chyba;
    };
    // The last case follows from the sizes: on 2 channels with one moving up, each final above the
    // lowest adds a single seed, so 60 entrants need 1 + 58 = 59 finals.
    const std::vector<Pripad> pripady = {
        {FormatRozjizdek::rotace, 0, 4, {}, "Počet účastníků musí být 1 až 999, ne 0."},
        {FormatRozjizdek::rotace, 4, 0, {}, "Počet kanálů musí být 1 až 8, ne 0."},
        {FormatRozjizdek::rotace, 4, 9, {}, "Počet kanálů musí být 1 až 8, ne 9."},
        {FormatRozjizdek::najednou,
         5,
         4,
         {},
         "Všichni najednou: 5 účastníků se nevejde na 4 kanálů."},
        {FormatRozjizdek::finale,
         8,
         4,
         {4, 0, false},
         "Postup (4) musí být menší než počet kanálů (4)."},
        {FormatRozjizdek::rotace,
         8,
         4,
         {1, 0, false},
         "Postup a počet finále platí jen pro formát finale."},
        {FormatRozjizdek::finale, 60, 2, {1, 0, false}, "Finále by bylo 59, víc než 26 (A až Z)."},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(chybaRozpisu(p.format, p.n, p.k, p.volby), p.chyba);
    }
}

}  // namespace vorlenta
