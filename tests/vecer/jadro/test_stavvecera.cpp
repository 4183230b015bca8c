#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "stavvecera.h"

namespace vorlenta {

namespace {

// A heat run by racers whose pace is their roster id: the lower the faster, in every figure.
VysledekRozjizdky odjed(const RozjizdkaRundy& heat) {
    VysledekRozjizdky v{heat.finale, {}};
    for (const MistoRozjizdky& m : heat.mista) {
        const std::int64_t id = m.ucastnik.value();
        v.jezdci.push_back({id, m.kanal, std::nullopt, false, 40 - static_cast<int>(id), 30000,
                            4000 + static_cast<std::int32_t>(id) * 10,
                            4005 + static_cast<std::int32_t>(id) * 10});
    }
    for (VysledekJezdce& j : v.jezdci) {
        j.poradi = 1 + static_cast<int>(std::count_if(
                           v.jezdci.begin(), v.jezdci.end(),
                           [&](const VysledekJezdce& jiny) { return jiny.ucastnik < j.ucastnik; }));
    }
    return v;
}

// The evening of 11 entrants on 4 channels: a 30-second practice in groups ranked by the best
// lap, a rotation of 30-second heats ranked by laps, then finals A and B over 5 laps with one
// racer moving up from B.
Vecer jedenactNaCtyrech() {
    Vecer v;
    v.nazev = "Klubový večer";
    v.datum = "2027-01-15";
    v.kanalu = 4;
    for (std::int64_t id = 1; id <= 11; ++id) {
        v.ucastnici.push_back({id, "Jezdec " + std::to_string(id)});
    }
    Runda trenink{TypZavodu::trenink, 0, 30000, FormatRozjizdek::podlePoradi};
    trenink.poradi = PravidloPoradi::nejlepsiKolo;
    Runda rotace{TypZavodu::naCas, 0, 30000, FormatRozjizdek::rotace};
    rotace.poradi = PravidloPoradi::kola;
    Runda finale{TypZavodu::naKola, 5, 0, FormatRozjizdek::finale, 1, 2};
    finale.poradi = PravidloPoradi::finale;
    v.rundy = {trenink, rotace, finale};
    return v;
}

std::string ids(const std::vector<RadekVecera>& radky) {
    std::string t;
    for (const RadekVecera& r : radky) {
        t += (t.empty() ? "" : " ") + std::to_string(r.poradi) + ":" + std::to_string(r.ucastnik);
    }
    return t;
}

std::string obsazeni(const RozjizdkaRundy& heat) {
    std::string t;
    for (const MistoRozjizdky& m : heat.mista) {
        t += (t.empty() ? "" : " ") + (m.ucastnik ? std::to_string(*m.ucastnik) : "?");
    }
    return t;
}

}  // namespace

TEST(StavVecera, JedenactNaCtyrechSPozdnimPrichodemAOdstoupenim) {
    Vecer vecer = jedenactNaCtyrech();
    std::vector<std::vector<VysledekRozjizdky>> odjete(vecer.rundy.size());
    StavVecera stav = stavVecera(vecer, odjete);
    EXPECT_TRUE(stav.rundy[0].nasazena);
    EXPECT_FALSE(stav.rundy[1].nasazena) << "the rotation waits for the practice's ranking";
    EXPECT_EQ(stav.rundy[1].plan.rozjizdky.size(), 11U);
    EXPECT_EQ(obsazeni(stav.rundy[0].plan.rozjizdky[0]), "9 10 11");
    int heatu = 0;
    std::vector<std::string> odjeteHeaty;
    while (stav.pristi) {
        const auto [r, h] = *stav.pristi;
        const RozjizdkaRundy& heat = stav.rundy[r].plan.rozjizdky[h];
        odjeteHeaty.push_back(obsazeni(heat));
        odjete[r].push_back(odjed(heat));
        ++heatu;
        if (heatu == 1) {
            vecer.ucastnici.push_back({12, "Pozdní", 1});
        }
        if (heatu == 3) {
            vecer.ucastnici[4].odstoupil = true;  // entrant 5
        }
        stav = stavVecera(vecer, odjete);
        // What was run stays as it was run.
        std::size_t i = 0;
        for (const StavRundy& runda : stav.rundy) {
            for (const RozjizdkaRundy& hotova : runda.plan.rozjizdky) {
                if (hotova.odjeta) {
                    ASSERT_LT(i, odjeteHeaty.size());
                    EXPECT_EQ(obsazeni(hotova), odjeteHeaty[i++]);
                }
            }
        }
        ASSERT_LT(heatu, 100);
    }
    EXPECT_TRUE(stav.hotovo);
    // The practice: 9-11, then the eight left and the late entrant in three groups of three.
    EXPECT_EQ(odjeteHeaty[1], "7 8 12");
    EXPECT_EQ(odjeteHeaty[2], "4 5 6");
    EXPECT_EQ(odjeteHeaty[3], "1 2 3");
    // The rotation of the eleven left, every one on every channel once.
    ASSERT_EQ(stav.rundy[1].plan.rozjizdky.size(), 11U);
    std::map<std::int64_t, std::set<int>> kanaly;
    for (const RozjizdkaRundy& heat : stav.rundy[1].plan.rozjizdky) {
        EXPECT_EQ(heat.mista.size(), 4U);
        for (const MistoRozjizdky& m : heat.mista) {
            kanaly[*m.ucastnik].insert(m.kanal);
        }
    }
    EXPECT_EQ(kanaly.size(), 11U);
    EXPECT_FALSE(kanaly.contains(5));
    for (const auto& [id, jeho] : kanaly) {
        EXPECT_EQ(jeho.size(), 4U) << id;
    }
    // B: seeds 4-7 of the rotation's ranking; A: 1-3 and B's winner.
    EXPECT_EQ(odjeteHeaty[15], "4 6 7 8");
    EXPECT_EQ(odjeteHeaty[16], "1 2 3 4");
    EXPECT_EQ(heatu, 17);
    EXPECT_EQ(ids(stav.vysledek), "1:1 2:2 3:3 4:4 5:6 6:7 7:8 8:9 9:10 10:11 11:12");

    // The sum of the rounds' points, from the same heats: the withdrawn entrant keeps the
    // practice's 4 points; 10, 11 and 12 have none, parted by the last round's positions.
    vecer.vysledek = VysledekVecera::soucetBodu;
    const StavVecera soucet = stavVecera(vecer, odjete);
    EXPECT_EQ(ids(soucet.vysledek), "1:1 2:2 3:3 4:4 5:6 6:7 7:8 8:5 9:9 10:10 11:11 12:12");
    EXPECT_EQ(soucet.vysledek[0].body, 30);
    EXPECT_EQ(soucet.vysledek[7].bodyRund, (std::vector<std::optional<int>>{4, {}, {}}));
}

TEST(StavVecera, ZnovuOdjetaRozjizdkaPoZruseni) {
    // A voided heat is left out of the heats run: it is the next heat again, as it was.
    const Vecer vecer = jedenactNaCtyrech();
    std::vector<std::vector<VysledekRozjizdky>> odjete(vecer.rundy.size());
    const StavVecera pred = stavVecera(vecer, odjete);
    odjete[0].push_back(odjed(pred.rundy[0].plan.rozjizdky[0]));
    EXPECT_EQ(stavVecera(vecer, odjete).pristi->rozjizdka, 1U);
    odjete[0].clear();
    const StavVecera znovu = stavVecera(vecer, odjete);
    EXPECT_EQ(znovu.pristi->rozjizdka, 0U);
    EXPECT_EQ(obsazeni(znovu.rundy[0].plan.rozjizdky[0]), "9 10 11");
}

TEST(StavVecera, VymenaKanaluVNeodjeteRozjizdce) {
    // Two racers of the next heat change channels; once it is run it keeps them, and a swap of
    // racers who are not both in the heat changes nothing.
    Vecer vecer = jedenactNaCtyrech();
    std::vector<std::vector<VysledekRozjizdky>> odjete(vecer.rundy.size());
    EXPECT_EQ(obsazeni(stavVecera(vecer, odjete).rundy[0].plan.rozjizdky[0]), "9 10 11");
    vecer.vymeny = {{.runda = 0, .rozjizdka = 0, .a = 9, .b = 11},
                    {.runda = 0, .rozjizdka = 1, .a = 1, .b = 9}};
    const StavVecera stav = stavVecera(vecer, odjete);
    const RozjizdkaRundy& prvni = stav.rundy[0].plan.rozjizdky[0];
    EXPECT_EQ(obsazeni(prvni), "11 10 9");
    EXPECT_EQ(prvni.mista[0].kanal, 1);
    EXPECT_EQ(obsazeni(stav.rundy[0].plan.rozjizdky[1]),
              obsazeni(stavVecera(jedenactNaCtyrech(), odjete).rundy[0].plan.rozjizdky[1]));
    odjete[0].push_back(odjed(prvni));
    const StavVecera poJizde = stavVecera(vecer, odjete);
    EXPECT_EQ(obsazeni(poJizde.rundy[0].plan.rozjizdky[0]), "11 10 9");
    EXPECT_TRUE(poJizde.rundy[0].plan.rozjizdky[0].odjeta);
}

}  // namespace vorlenta
