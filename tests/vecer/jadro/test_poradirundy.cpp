/*
 * Checks how results of heats become the ranking of a round under each scoring rule, including who
 * shares a position. Each table case passes its heats and seeding to poradiRundy and compares the
 * ranking as one line of text. Two further tests look at the totals kept in a ranking row and at
 * the times doplnCasy derives from single laps. Unknown times are empty optionals throughout,
 * which is different from a time of 0.
 */
#include <gtest/gtest.h>

#include "poradirundy.h"

namespace vorlenta {

namespace {

struct Pripad {
    std::string nazev;
    PravidloPoradi pravidlo;
    std::vector<VysledekRozjizdky> rozjizdky;
    std::vector<std::int64_t> nasazeni;
    std::string ocekavane;  // "position:id" in ranking order
};

// The channel is fixed at 1, even for several racers in one heat, as these cases rank by results
// alone. Times left out are unknown, not zero.
VysledekJezdce jezdec(std::int64_t id, std::optional<int> poradi, int kola = 0,
                      std::optional<std::int64_t> soucet = std::nullopt,
                      std::optional<std::int32_t> nejlepsi = std::nullopt,
                      std::optional<std::int32_t> druhe = std::nullopt, bool dq = false) {
    return {id, 1, poradi, dq, kola, soucet, nejlepsi, druhe};
}

// Disqualified and without a position; a case that needs a disqualified racer who also has a
// position calls jezdec directly.
VysledekJezdce dq(std::int64_t id, int kola = 0) {
    return jezdec(id, std::nullopt, kola, std::nullopt, std::nullopt, std::nullopt, true);
}

// Keeps the order of the rows, so a comparison also checks how those sharing a position are
// listed.
std::string text(const PoradiRundy& poradi) {
    std::string t;
    for (const RadekPoradi& r : poradi) {
        t += (t.empty() ? "" : " ") + std::to_string(r.poradi) + ":" + std::to_string(r.ucastnik);
    }
    return t;
}

const std::vector<Pripad>& pripady() {
    // Those who share a position use up the places after it: in the first case 1 and 3 both have
    // 16 points and one win, so both are 1st and 2 is 3rd. Sharers are listed in seeding order. In
    // the last case the final A fills places 1 to 4, with 2 last there for lack of a position; 5,
    // 7 and the disqualified 6 follow from B, then 8 and 9, who did not run.
    static const std::vector<Pripad> p = {
        {"body: soucet, shoda rozhodnuta vice vitezstvimi",
         PravidloPoradi::body,
         // 1: 10 + 6 = 16; 2: 8 + 8 = 16 (no win); 3: 6 + 10 = 16; 4: 0 + 5
         {{-1, {jezdec(1, 1), jezdec(2, 2), jezdec(3, 3), dq(4)}},
          {-1, {jezdec(3, 1), jezdec(2, 2), jezdec(1, 3), jezdec(4, 4)}}},
         {1, 2, 3, 4},
         "1:1 1:3 3:2 4:4"},
        {"body: diskvalifikovany 0 i s poradim, mimo tabulku 0",
         PravidloPoradi::body,
         {{-1, {jezdec(1, 1, 0, {}, {}, {}, true), jezdec(2, 9), jezdec(3, 2), jezdec(4, 10)}}},
         {4, 3, 2, 1},
         // 3 has 8; 2 (9th) and 4 (10th) 0 each, 2 better by count-back; 1 disqualified: 0
         // and no position to count back, equal to neither
         "1:3 2:2 3:4 4:1"},
        {"kola: vic kol, pak mensi soucet casu, pak nejlepsi kolo",
         PravidloPoradi::kola,
         {{-1,
           {jezdec(1, 1, 10, 50000, 4000), jezdec(2, 2, 10, 50000, 3900),
            jezdec(3, 3, 10, 49000, 4500), jezdec(4, 4, 11, std::nullopt, 4100)}},
          {-1, {jezdec(5, 1, 10, 50000, 3900)}}},
         {1, 2, 3, 4, 5},
         "1:4 2:3 3:2 3:5 5:1"},
        {"kola: neznamy soucet za kazdym znamym",
         PravidloPoradi::kola,
         {{-1, {jezdec(1, 1, 5, std::nullopt, 4000), jezdec(2, 2, 5, 99999, 5000)}}},
         {1, 2},
         "1:2 2:1"},
        {"kola: soucty pres rozjizdky",
         PravidloPoradi::kola,
         {{-1, {jezdec(1, 1, 5, 20000, 4000), jezdec(2, 2, 4, 20000, 4500)}},
          {-1, {jezdec(2, 1, 6, 24000, 3900), jezdec(1, 2, 5, 17000, 4000)}}},
         {1, 2},
         // both 10 laps; 1: 37000 ms, 2: 44000 ms
         "1:1 2:2"},
        {"nejlepsi kolo: pak druhe nejlepsi, bez kola na konci spolecne",
         PravidloPoradi::nejlepsiKolo,
         {{-1,
           {jezdec(1, 1, 3, 0, 4000, 4200), jezdec(2, 2, 3, 0, 4000, 4100), jezdec(3, 3, 0),
            jezdec(4, 4, 3, 0, 3990, std::nullopt)}},
          {-1, {jezdec(5, 1, 3, 0, 4050, 4060), jezdec(6, 2, 0)}}},
         {1, 2, 3, 4, 5, 6},
         "1:4 2:2 3:1 4:5 5:3 5:6"},
        {"nejlepsi kolo: druhe nejlepsi z jine rozjizdky",
         PravidloPoradi::nejlepsiKolo,
         {{-1, {jezdec(1, 1, 3, 0, 4000, 4300), jezdec(2, 2, 3, 0, 4000, 4200)}},
          {-1, {jezdec(1, 1, 3, 0, 4100, 4400)}}},
         {1, 2},
         "1:1 2:2"},
        {"finale: A pred B, postupujici v A, bez poradi za umistenymi, nejeli na konec",
         PravidloPoradi::finale,
         {{1, {jezdec(4, 1), jezdec(5, 2), dq(6), jezdec(7, 3)}},
          {0, {jezdec(1, 2), jezdec(2, std::nullopt), jezdec(3, 3), jezdec(4, 1)}}},
         {1, 2, 3, 4, 5, 6, 7, 8, 9},
         "1:4 2:1 3:3 4:2 5:5 6:7 7:6 8:8 9:9"},
    };
    return p;
}

}  // namespace

TEST(PoradiRundy, PravidlaSeShodami) {
    for (const Pripad& p : pripady()) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(text(poradiRundy(p.pravidlo, VYCHOZI_BODY, p.rozjizdky, p.nasazeni)),
                  p.ocekavane);
    }
}

// Points of 5 and 3 give each racer 5 + 3 = 8 with one win and one second place, so nothing
// separates them and the rows show the totals alone.
TEST(PoradiRundy, SouhrnyRadku) {
    const PoradiRundy poradi = poradiRundy(
        PravidloPoradi::body, {5, 3},
        {{-1, {jezdec(1, 1, 5, 20000, 4000, 4100), jezdec(2, 2, 4, {}, 4200, {})}},
         {-1, {jezdec(2, 1, 6, 24000, 3900, 3950), jezdec(1, 2, 4, 17000, 4050, 4060)}}},
        {1, 2});
    ASSERT_EQ(poradi.size(), 2U);
    // Equal on 8 points and on count-back: shared, in the seeding order.
    EXPECT_EQ(text(poradi), "1:1 1:2");
    EXPECT_EQ(poradi[0].body, 8);
    EXPECT_EQ(poradi[0].kola, 9);
    EXPECT_EQ(poradi[0].soucetCasu, 37000);
    EXPECT_EQ(poradi[0].nejlepsiKolo, 4000);
    // The second best lap is taken over both heats: of 4000, 4100, 4050 and 4060 it is 4050, not
    // the 4100 of the heat with the best lap.
    EXPECT_EQ(poradi[0].druheKolo, 4050);
    // One heat with an unknown sum makes the whole sum unknown; the known 24000 is not passed off
    // as the total.
    EXPECT_EQ(poradi[1].soucetCasu, std::nullopt);
    EXPECT_EQ(poradi[1].druheKolo, 3950);
}

TEST(PoradiRundy, CasyZKol) {
    VysledekJezdce v;
    doplnCasy(v, {4200, 4000, 4100});
    EXPECT_EQ(v.soucetCasu, 12300);
    EXPECT_EQ(v.nejlepsiKolo, 4000);
    EXPECT_EQ(v.druheKolo, 4100);
    // The same object is filled again, so values from the first call must not survive. A lap of
    // unknown time makes the sum unknown, while the one known lap still counts as the best and
    // leaves no second best.
    doplnCasy(v, {4200, std::nullopt});
    EXPECT_EQ(v.soucetCasu, std::nullopt);
    EXPECT_EQ(v.nejlepsiKolo, 4200);
    EXPECT_EQ(v.druheKolo, std::nullopt);
}

}  // namespace vorlenta
