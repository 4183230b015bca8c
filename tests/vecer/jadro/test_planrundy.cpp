/*
 * Checks how a round's heats are planned again after each heat run and after entrants arrive or
 * withdraw. planRundy makes a plan, odjed turns one of its heats into a result, and that result
 * joins the list passed to the next planRundy call. The list has to grow in plan order, because
 * the checks expect heat j to be marked as run exactly when the list holds result j. odjedVse
 * drives this loop for the sweeps over formats and sizes, while the later tests step through
 * single worked examples by hand.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "odjezd.h"
#include "planrundy.h"

namespace vorlenta {

namespace {

using test::nizsiVpredu;
using test::odjed;
using test::ucastnici;

struct Format {
    FormatRozjizdek format;
    VolbyRozpisu volby;
};

// Puts channels and entrants into one string, so a single comparison covers a whole line-up. A
// place whose entrant is not known yet reads "?", as in "4:? ". The space after the last place
// stays, so an expected text has to end with one too.
std::string obsazeni(const RozjizdkaRundy& heat) {
    std::string text;
    for (const MistoRozjizdky& m : heat.mista) {
        text +=
            std::to_string(m.kanal) + ":" + (m.ucastnik ? std::to_string(*m.ucastnik) : "?") + " ";
    }
    return text;
}

// Every entrant's channels over the whole plan; nobody twice in a heat.
std::map<std::int64_t, std::multiset<int>> kanalyJezdcu(const PlanRundy& plan) {
    // A multiset keeps a repeated channel visible: drives on 1, 1, 2 must not compare equal to 1,
    // 2.
    std::map<std::int64_t, std::multiset<int>> kanaly;
    for (const RozjizdkaRundy& heat : plan.rozjizdky) {
        std::set<std::int64_t> vHeatu;
        for (const MistoRozjizdky& m : heat.mista) {
            EXPECT_TRUE(m.ucastnik.has_value());
            EXPECT_TRUE(vHeatu.insert(*m.ucastnik).second) << "twice in a heat";
            kanaly[*m.ucastnik].insert(m.kanal);
        }
    }
    return kanaly;
}

// Runs the plan heat by heat, with the entrants `zmena` gives before each heat; the heats run
// never change and, without a change, neither does the rest of the plan.
PlanRundy odjedVse(const Format& f, int k, std::vector<std::int64_t> nasazeni,
                   const std::function<void(std::size_t, std::vector<std::int64_t>&)>& zmena) {
    std::vector<VysledekRozjizdky> odjete;
    PlanRundy plan = planRundy(f.format, k, f.volby, nasazeni, odjete);
    for (std::size_t h = 0; h < plan.rozjizdky.size(); ++h) {
        // `zmena` edits the list in place, so this copy is what shows whether anything changed.
        const std::vector<std::int64_t> pred = nasazeni;
        zmena(h, nasazeni);
        if (nasazeni != pred) {
            plan = planRundy(f.format, k, f.volby, nasazeni, odjete);
        }
        // A withdrawal can leave the new plan with no heat after those already run, and indexing
        // it with h would then read past its end.
        if (h >= plan.rozjizdky.size()) {
            break;
        }
        odjete.push_back(odjed(plan.rozjizdky[h], nizsiVpredu));
        const PlanRundy dalsi = planRundy(f.format, k, f.volby, nasazeni, odjete);
        EXPECT_TRUE(dalsi.chyba.empty()) << dalsi.chyba;
        EXPECT_EQ(dalsi.rozjizdky.size(), plan.rozjizdky.size()) << "after heat " << h + 1;
        for (std::size_t j = 0; j < std::min(dalsi.rozjizdky.size(), plan.rozjizdky.size()); ++j) {
            EXPECT_EQ(dalsi.rozjizdky[j].odjeta, j <= h);
            // Heat h + 1 is left out because its line-up may rightly change: in finals the result
            // of heat h fills its "?" places. After heat 0 of three, heats 0 and 2 are compared
            // and heat 1 is not.
            if (j > h + 1 || j <= h) {
                EXPECT_EQ(obsazeni(dalsi.rozjizdky[j]), obsazeni(plan.rozjizdky[j]))
                    << "heat " << j + 1 << " after heat " << h + 1;
            }
        }
        plan = dalsi;
    }
    return plan;
}

}  // namespace

TEST(PlanRundy, BezZmenyJeToRozpisAOdjeteHeatyZustavaji) {
    // In the options the first number is how many move up and the second caps the number of
    // finals, with 0 for no cap: {1, 2, false} moves one up and allows A and B.
    const std::vector<Format> formaty = {{FormatRozjizdek::rotace, {}},
                                         {FormatRozjizdek::podlePoradi, {}},
                                         {FormatRozjizdek::finale, {}},
                                         {FormatRozjizdek::finale, {1, 0, false}},
                                         {FormatRozjizdek::finale, {2, 0, false}},
                                         {FormatRozjizdek::finale, {1, 2, false}}};
    for (const Format& f : formaty) {
        for (int k = 3; k <= 5; ++k) {
            for (int n = 1; n <= 13; ++n) {
                SCOPED_TRACE(std::string(kodFormatu(f.format)) + " N=" + std::to_string(n) +
                             " K=" + std::to_string(k) + " M=" + std::to_string(f.volby.postup));
                const PlanRundy plan =
                    odjedVse(f, k, ucastnici(n), [](std::size_t, std::vector<std::int64_t>&) {});
                // The schedule made from the counts alone sets the expected number of heats, so
                // planning again after each result must neither add a heat nor lose one.
                const Rozpis r = rozpis(f.format, n, k, f.volby);
                ASSERT_EQ(plan.rozjizdky.size(), r.size());
            }
        }
    }
}

TEST(PlanRundy, RotacePoPozdnimPrichoduIOdstoupeniJedeKazdyKazdyKanal) {
    for (int k = 2; k <= 6; ++k) {
        for (int n = 2; n <= 12; ++n) {
            // The change comes after the first heat or about halfway. For N=5, K=2 the undisturbed
            // rotation has max(5, 2) = 5 heats, so the second case changes the entrants after heat
            // 2.
            for (std::size_t kdy : {std::size_t{1}, static_cast<std::size_t>(std::max(n, k) / 2)}) {
                SCOPED_TRACE("N=" + std::to_string(n) + " K=" + std::to_string(k) + " po heatu " +
                             std::to_string(kdy));
                // A late entrant after heat `kdy`, and the second entrant withdraws after it.
                const PlanRundy plan =
                    odjedVse({FormatRozjizdek::rotace, {}}, k, ucastnici(n),
                             [&](std::size_t h, std::vector<std::int64_t>& nasazeni) {
                                 // `zmena` is called before heat h runs, so at h == kdy exactly
                                 // kdy heats have results. Index 1 is entrant 102, and with one
                                 // added and one removed the number of entrants stays n.
                                 if (h == kdy) {
                                     nasazeni.push_back(999);
                                     nasazeni.erase(nasazeni.begin() + 1);
                                 }
                             });
                const auto kanaly = kanalyJezdcu(plan);
                std::multiset<int> vsechny;
                for (int c = 1; c <= k; ++c) {
                    vsechny.insert(c);
                }
                for (const std::int64_t id : ucastnici(n)) {
                    // 102 withdrew partway, so a full set of channels is not expected of that
                    // entrant.
                    if (id != 102) {
                        EXPECT_EQ(kanaly.at(id), vsechny) << "entrant " << id;
                    }
                }
                EXPECT_EQ(kanaly.at(999), vsechny) << "the late entrant";
                // The fewest heats after the change: the most drives any entrant or channel
                // still had.
                std::map<std::int64_t, std::set<int>> zbyva;
                std::map<int, int> naKanalu;
                for (const std::int64_t id : ucastnici(n)) {
                    if (id != 102) {
                        // Naming the key is enough to add the entrant with an empty set, which the
                        // loop below fills with all channels before striking off those driven in
                        // the first kdy heats.
                        zbyva[id];
                    }
                }
                zbyva[999];
                for (auto& [id, kanalyLeft] : zbyva) {
                    for (int c = 1; c <= k; ++c) {
                        kanalyLeft.insert(c);
                    }
                    for (std::size_t h = 0; h < kdy; ++h) {
                        for (const MistoRozjizdky& m : plan.rozjizdky[h].mista) {
                            if (m.ucastnik == id) {
                                kanalyLeft.erase(m.kanal);
                            }
                        }
                    }
                }
                // An entrant drives once per heat and a channel carries one car per heat, so the
                // larger of the two remaining counts is a lower bound. For N=4, K=4, kdy=1,
                // entrant 999 still needs 4 drives and 101, 103 and 104 need 3 each; the channel
                // 102 used is needed by all four. The bound is 4, so the plan has 1 + 4 = 5 heats.
                std::size_t nejvic = 0;
                for (const auto& [id, kanalyLeft] : zbyva) {
                    nejvic = std::max(nejvic, kanalyLeft.size());
                    for (const int c : kanalyLeft) {
                        // The counter only grows, so taking the maximum after each increment ends
                        // at the largest final count.
                        nejvic = std::max(nejvic, static_cast<std::size_t>(++naKanalu[c]));
                    }
                }
                EXPECT_EQ(plan.rozjizdky.size(), kdy + nejvic);
            }
        }
    }
}

TEST(PlanRundy, PodlePoradiPozdniPrichoziJedeVeZbyvajicich) {
    // 11 on 4: heats of 9-11, 5-8, 1-4. After the first a late entrant: the 8 left and him.
    const auto nasazeni = ucastnici(11);
    std::vector<VysledekRozjizdky> odjete;
    const PlanRundy plan = planRundy(FormatRozjizdek::podlePoradi, 4, {}, nasazeni, odjete);
    ASSERT_EQ(plan.rozjizdky.size(), 3U);
    EXPECT_EQ(obsazeni(plan.rozjizdky[0]), "1:109 2:110 3:111 ");
    odjete.push_back(odjed(plan.rozjizdky[0], nizsiVpredu));
    auto pozde = nasazeni;
    pozde.push_back(200);
    pozde.erase(pozde.begin() + 2);  // 103 withdraws
    const PlanRundy po = planRundy(FormatRozjizdek::podlePoradi, 4, {}, pozde, odjete);
    ASSERT_EQ(po.rozjizdky.size(), 3U);
    EXPECT_EQ(obsazeni(po.rozjizdky[0]), "1:109 2:110 3:111 ");
    EXPECT_TRUE(po.rozjizdky[0].odjeta);
    // The late entrant is last in the seeding and so joins the weaker of the two remaining heats,
    // on its highest channel. The withdrawal of 103 shifts the split: 101, 102, 104 and 105 now
    // make up the last heat.
    EXPECT_EQ(obsazeni(po.rozjizdky[1]), "1:106 2:107 3:108 4:200 ");
    EXPECT_EQ(obsazeni(po.rozjizdky[2]), "1:101 2:102 3:104 4:105 ");
}

TEST(PlanRundy, FinalePostupujiciZVysledkuNizsihoFinale) {
    // 7 on 4, one moving up: B = seeds 4-7, A = seeds 1-3 and B1.
    const auto nasazeni = ucastnici(7);
    const VolbyRozpisu volby{1, 0, false};
    std::vector<VysledekRozjizdky> odjete;
    const PlanRundy plan = planRundy(FormatRozjizdek::finale, 4, volby, nasazeni, odjete);
    ASSERT_EQ(plan.rozjizdky.size(), 2U);
    EXPECT_EQ(obsazeni(plan.rozjizdky[1]), "1:101 2:102 3:103 4:? ");
    // B: 106 wins, then 104; the one moving up is known once B is run.
    odjete.push_back(odjed(plan.rozjizdky[0], [](std::int64_t a, std::int64_t b) {
        // When exactly one of the two is 106, that one goes first; otherwise the lower id does.
        // The order of B is therefore 106, 104, 105, 107.
        return (a == 106) != (b == 106) ? a == 106 : a < b;
    }));
    EXPECT_EQ(obsazeni(planRundy(FormatRozjizdek::finale, 4, volby, nasazeni, odjete).rozjizdky[1]),
              "1:101 2:102 3:103 4:106 ");
    // B's winner withdraws before A: the next of B moves up instead.
    auto bez106 = nasazeni;
    bez106.erase(bez106.begin() + 5);
    EXPECT_EQ(obsazeni(planRundy(FormatRozjizdek::finale, 4, volby, bez106, odjete).rozjizdky[1]),
              "1:101 2:102 3:103 4:104 ");
    // A disqualified winner of B is placed after those with a position.
    odjete[0].jezdci[2].diskvalifikovan = true;  // 106 on channel 3
    // 106 still carries position 1 in the result, yet the disqualification outweighs it and the
    // others close up in their own order.
    EXPECT_EQ(poradiVeFinale(odjete[0]), (std::vector<std::int64_t>{104, 105, 107, 106}));
}

// An impossible round comes back as an empty plan with the reason in `chyba`, not as an exception.
TEST(PlanRundy, NajednouPoPrichoduNadKanalyHlasiChybu) {
    const PlanRundy plan = planRundy(FormatRozjizdek::najednou, 4, {}, ucastnici(5), {});
    EXPECT_TRUE(plan.rozjizdky.empty());
    EXPECT_EQ(plan.chyba, "Všichni najednou: 5 účastníků se nevejde na 4 kanálů.");
}

}  // namespace vorlenta
