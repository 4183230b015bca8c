/*
 * Checks the simulated car: the tank digit it reports, the length of its laps and its
 * repeatability from a seed. The tests step a ModelAuta through jezdi(), which turns successive
 * crossings into laps, and then hold each lap against limits that depend on its status and on the
 * tank before it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "modelauta.h"

namespace vorlenta::simulator {
namespace {

TEST(ModelAuta, DigitNadrze) {
    struct Pripad {
        int kol;
        int kolNaNadrz;
        int digit;
    };
    // The expected digits equal the remaining share of seven, rounded up: 5 of 30 laps leave 7 ×
    // 25 / 30 = 5.83, shown as 6. Past the last lap the digit stays at 0.
    const Pripad pripady[] = {
        {0, 30, 7},  {1, 30, 7}, {5, 30, 6}, {26, 30, 1}, {29, 30, 1}, {30, 30, 0},
        {31, 30, 0}, {1, 7, 6},  {6, 7, 1},  {7, 7, 0},   {1, 1, 0},   {50, 0, 7},  // no drain
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(ModelAuta::digitNadrze(p.kol, p.kolNaNadrz), p.digit)
            << p.kol << " of " << p.kolNaNadrz;
    }
    // With at least seven laps to a tank every digit shows on the way down.
    for (int kolNaNadrz = 7; kolNaNadrz <= 40; ++kolNaNadrz) {
        // Shorter tanks are left out because they skip digits: with one lap to a tank, 7 drops
        // straight to 0.
        for (int kol = 1; kol <= kolNaNadrz; ++kol) {
            const int pred = ModelAuta::digitNadrze(kol - 1, kolNaNadrz);
            const int po = ModelAuta::digitNadrze(kol, kolNaNadrz);
            EXPECT_TRUE(po == pred || po == pred - 1) << kol << " of " << kolNaNadrz;
        }
    }
}

// A lap belongs to the crossing that ends it, while the pit stop is recognised by an empty tank at
// the crossing that began it.
struct Kolo {
    std::int64_t doba;
    Pruchod konec;
    bool poPrazdneNadrzi;
};

std::vector<Kolo> jezdi(ModelAuta& auto_, int kol) {
    std::vector<Kolo> kola;
    for (int i = 0; i < kol; ++i) {
        // pristi() only looks at the coming crossing and posun() moves past it, so the old one is
        // copied first. The car stays advanced for the caller.
        const Pruchod pred = auto_.pristi();
        auto_.posun();
        kola.push_back({auto_.pristi().cas - pred.cas, auto_.pristi(), pred.nadrz == 0});
    }
    return kola;
}

TEST(ModelAuta, KolaVMezichAVyjetiATankovani) {
    ParametryAut parametry;
    parametry.stredKola = 5000;
    parametry.rozptyl = 600;
    parametry.pravdepodobnostVyjeti = 0.2;
    parametry.kolNaNadrz = 10;
    ModelAuta auto_(3, parametry, 1000);
    EXPECT_GE(auto_.pristi().cas, 1000);
    // The first crossing comes at most one mean lap and half the spread after the start: 6300.
    EXPECT_LE(auto_.pristi().cas, 1000 + 5000 + 300);
    EXPECT_EQ(auto_.pristi().kanal, 3);
    EXPECT_EQ(auto_.pristi().nadrz, 7);

    int vyjeti = 0;
    int tankovani = 0;
    int predchoziNadrz = 7;
    for (const Kolo& kolo : jezdi(auto_, 400)) {
        std::int64_t navic = 0;
        if (kolo.konec.priznak == 3) {
            ++vyjeti;
            navic += PRODLEVA_VYJETI_OD;
        } else {
            EXPECT_EQ(kolo.konec.priznak, 0);
        }
        if (kolo.poPrazdneNadrzi) {
            ++tankovani;
            navic += ZASTAVKA_V_BOXECH;
            EXPECT_EQ(kolo.konec.nadrz, 7);
        } else {
            EXPECT_LE(kolo.konec.nadrz, predchoziNadrz);
        }
        // navic already holds the lower delay of an off-track lap; adding the difference raises it
        // to the upper one. A lap with neither event must take 4400 to 5600.
        const std::int64_t horniNavic =
            navic + (kolo.konec.priznak == 3 ? PRODLEVA_VYJETI_DO - PRODLEVA_VYJETI_OD : 0);
        EXPECT_GE(kolo.doba, 5000 - 600 + navic);
        EXPECT_LE(kolo.doba, 5000 + 600 + horniNavic);
        predchoziNadrz = kolo.konec.nadrz;
    }
    // 400 laps at probability 0.2 give 80 on average; the tolerance leaves room for chance.
    EXPECT_NEAR(vyjeti, 80, 30);
    EXPECT_NEAR(tankovani, 400 / 11, 2);  // ten laps on a tank and one through the pits
}

TEST(ModelAuta, StejneSemenoStejnyZavod) {
    ParametryAut parametry;
    ModelAuta a(1, parametry, 0);
    ModelAuta b(1, parametry, 0);
    ModelAuta jinyKanal(2, parametry, 0);
    parametry.semeno = 2;
    ModelAuta jineSemeno(1, parametry, 0);
    const auto kola = jezdi(a, 50);
    const auto znovu = jezdi(b, 50);
    const auto jinde = jezdi(jinyKanal, 50);
    const auto jinak = jezdi(jineSemeno, 50);
    for (std::size_t i = 0; i < kola.size(); ++i) {
        EXPECT_EQ(kola[i].konec, znovu[i].konec);
    }
    // The last time sums up all the laps before it, so comparing it alone is enough to tell the
    // races apart.
    EXPECT_NE(kola.back().konec.cas, jinde.back().konec.cas);
    EXPECT_NE(kola.back().konec.cas, jinak.back().konec.cas);
}

}  // namespace
}  // namespace vorlenta::simulator
