#include <gtest/gtest.h>

#include <sstream>

#include "poradiserialu.h"

namespace vorlenta {

namespace {

// A round written as results: "A1" racer A in first place, "B-" without a position, then the
// flags d (disqualified), n (did not finish), f (fastest lap), q (best qualifier): "C3n".
ZavodSerialu zavod(const std::string& text) {
    ZavodSerialu z;
    std::istringstream slova(text);
    std::string slovo;
    while (slova >> slovo) {
        VysledekVSerialu v;
        v.jezdec = slovo[0] - 'A' + 1;
        std::size_t i = 1;
        if (slovo[i] == '-') {
            ++i;
        } else {
            std::size_t delka = 0;
            v.poradi = std::stoi(slovo.substr(i), &delka);
            i += delka;
        }
        for (; i < slovo.size(); ++i) {
            v.diskvalifikovan |= slovo[i] == 'd';
            v.nedokoncil |= slovo[i] == 'n';
            v.nejrychlejsiKolo |= slovo[i] == 'f';
            v.nejlepsiKvalifikant |= slovo[i] == 'q';
        }
        z.vysledky.push_back(v);
    }
    return z;
}

std::vector<ZavodSerialu> sezona(const std::vector<std::string>& zavody) {
    std::vector<ZavodSerialu> s;
    for (const std::string& z : zavody) {
        s.push_back(zavod(z));
    }
    return s;
}

// The standings as lines "position name total points...", "-" unranked, "(n)" dropped.
std::vector<std::string> radky(const std::vector<RadekSerialu>& poradi) {
    std::vector<std::string> r;
    for (const RadekSerialu& radek : poradi) {
        std::string t = (radek.poradi ? std::to_string(*radek.poradi) : "-") + " " +
                        static_cast<char>('A' + radek.jezdec - 1) + " " +
                        std::to_string(radek.celkem);
        for (const BodyZavodu& b : radek.zavody) {
            t += " " + (b.skrtnuto ? "(" + std::to_string(b.body) + ")" : std::to_string(b.body));
        }
        r.push_back(t);
    }
    return r;
}

BodovaniSerialu tabulka(std::vector<int> body) {
    BodovaniSerialu b;
    b.tabulka = std::move(body);
    return b;
}

BodovaniSerialu s(BodovaniSerialu b, const std::function<void(BodovaniSerialu&)>& zmena) {
    zmena(b);
    return b;
}

struct Pripad {
    std::string nazev;
    std::vector<std::string> zavody;
    BodovaniSerialu bodovani;
    std::vector<std::string> poradi;
};

const std::vector<Pripad>& pripady() {
    static const std::vector<Pripad> p = {
        {"shoda: vic vitezstvi, pak lepsi v poslednim kole, kde se lisi",
         {"A1 B2 C3", "C1 B2 A3"},
         tabulka({3, 2, 1}),
         {"1 C 4 1 3", "2 A 4 3 1", "3 B 4 2 2"}},
        {"shoda po vsem: spolecne poradi, dalsi se pocita za nimi",
         {"A1 B1 C3", "A2 B2 C1"},
         tabulka({3, 2, 1}),
         {"1 A 5 3 2", "1 B 5 3 2", "3 C 4 1 3"}},
        {"poradi radek bez poradi: poradi vyhrava nad zadnym",
         {"A1 B2", "C1 A2", "B1 C2"},
         tabulka({2, 1}),
         // each 3 points, one win and one second: B was placed in the last round, A not
         {"1 B 3 1 0 2", "2 C 3 0 2 1", "3 A 3 2 1 0"}},
        {"skrtani: nejmene bodu, ze shodnych drivejsi; chybejici kolo je nula",
         {"A1 B3", "B3", "A2 B2"},
         s(tabulka({10, 8, 6}), [](BodovaniSerialu& b) { b.skrtat = 1; }),
         {"1 A 18 10 (0) 8", "2 B 14 (6) 6 8"}},
        {"skrtani vic nez kol",
         {"A1 B2"},
         s(tabulka({10, 8}), [](BodovaniSerialu& b) { b.skrtat = 3; }),
         // nothing counts back; the last round where they differ is a dropped one
         {"1 A 0 (10)", "2 B 0 (8)"}},
        {"minimum: bez hodnoceni za hodnocenymi, v tomtez poradi",
         {"C1 A2 B3", "C1 A3", "A1 B2"},
         s(tabulka({10, 8, 6}), [](BodovaniSerialu& b) { b.minimum = 3; }),
         {"1 A 24 8 6 10", "- C 20 10 10 0", "- B 14 6 0 8"}},
        {"bonusy: nejrychlejsi kolo, nejlepsi kvalifikant, ucast",
         {"A1 B2f C3q", "B1fq A2"},
         s(tabulka({5, 3, 1}),
           [](BodovaniSerialu& b) {
               b.zaNejrychlejsiKolo = 1;
               b.zaNejlepsiKvalifikaci = 2;
               b.zaUcast = 1;
           }),
         {"1 B 14 5 9", "2 A 10 6 4", "3 C 4 4 0"}},
        {"diskvalifikace a nedokonceni: jejich body misto bodu za poradi",
         {"A1 B2d C3n D4"},
         s(tabulka({10, 8, 6, 5}),
           [](BodovaniSerialu& b) {
               b.zaDiskvalifikaci = 1;
               b.zaNedokonceni = 2;
           }),
         {"1 A 10 10", "2 D 5 5", "3 C 2 2", "4 B 1 1"}},
        {"bez nastaveni dostane diskvalifikovany i nedokoncivsi nulu",
         {"A1 B2d C3n"},
         tabulka({10, 8, 6}),
         // B's position does not count back: C's third beats it
         {"1 A 10 10", "2 C 0 0", "3 B 0 0"}},
        {"porazenych plus jedna",
         {"A1 B2 C2 D- E-d"},
         s(BodovaniSerialu{},
           [](BodovaniSerialu& b) { b.druh = DruhBodovani::porazenychPlusJedna; }),
         {"1 A 5 5", "2 B 3 3", "2 C 3 3", "4 D 0 0", "4 E 0 0"}},
        {"predvolba 25-18-15",
         {"A1 B10 C11"},
         tabulka(BODY_25_18),
         {"1 A 25 25", "2 B 1 1", "3 C 0 0"}},
    };
    return p;
}

}  // namespace

TEST(PoradiSerialu, MaleSezony) {
    for (const Pripad& p : pripady()) {
        SCOPED_TRACE(p.nazev);
        EXPECT_EQ(radky(poradiSerialu(sezona(p.zavody), p.bodovani)), p.poradi);
    }
}

// Five evenings counted by hand: points 10-8-6-5-4-3-2-1, the worst result dropped, three
// evenings needed to be ranked.
//   evening 1: A 1, B 2, C 3, D 4, E 5
//   evening 2: B 1, A 2, C disqualified, D 3
//   evening 3: C 1, B 2, A 3, E 4
//   evening 4: A 1, C 2, B 3, D 4
//   evening 5: C 1, B 2, A 3, D 4
// A: 10 8 6 10 6, of the equal sixes the earlier dropped -> 34;
// B: 8 10 8 6 8 -> drops 6 -> 34; C: 6 0 10 8 10 -> drops the disqualification -> 34;
// D: 5 6 0 5 5 -> drops the absence -> 21; E: 4 0 5 0 0, two results only: not ranked.
// The three on 34 by count-back over what counts: A and C two wins, a second and a third, B one
// win; A and C apart by the last evening, which C won.
TEST(PoradiSerialu, RucneSpocitanaSezona) {
    BodovaniSerialu b;
    b.skrtat = 1;
    b.minimum = 3;
    const auto zavody =
        sezona({"A1 B2 C3 D4 E5", "B1 A2 C-d D3", "C1 B2 A3 E4", "A1 C2 B3 D4", "C1 B2 A3 D4"});
    EXPECT_EQ(radky(poradiSerialu(zavody, b)),
              (std::vector<std::string>{"1 C 34 6 (0) 10 8 10", "2 A 34 10 8 (6) 10 6",
                                        "3 B 34 8 10 8 (6) 8", "4 D 21 5 6 (0) 5 5",
                                        "- E 9 4 (0) 5 0 0"}));
}

TEST(PoradiSerialu, PrepocetPoZmeneVysledkuABodovani) {
    std::vector<ZavodSerialu> zavody = sezona({"A1 B2 C3", "B1 A2 C3"});
    const BodovaniSerialu b = tabulka({10, 8, 6});
    EXPECT_EQ(radky(poradiSerialu(zavody, b)),
              (std::vector<std::string>{"1 B 18 8 10", "2 A 18 10 8", "3 C 12 6 6"}));
    // A penalty: B disqualified in the second evening.
    zavody[1].vysledky[0].diskvalifikovan = true;
    EXPECT_EQ(radky(poradiSerialu(zavody, b)),
              (std::vector<std::string>{"1 A 18 10 8", "2 C 12 6 6", "3 B 8 8 0"}));
    // Another points system for the same results.
    EXPECT_EQ(radky(poradiSerialu(zavody, tabulka({3, 1}))),
              (std::vector<std::string>{"1 A 4 3 1", "2 B 1 1 0", "3 C 0 0 0"}));
}

TEST(PoradiSerialu, Tridy) {
    // Juniors B and D: their positions counted among themselves.
    const auto zavody = sezona({"A1 B2 C3 D4", "D1 A2 B3 C4"});
    const std::map<std::int64_t, std::string> tridy = {
        {1, "Dospělí"}, {2, "Junioři"}, {3, "Dospělí"}, {4, "Junioři"}};
    const auto poradi = poradiTrid(zavody, tabulka({10, 8}), tridy);
    ASSERT_EQ(poradi.size(), 2U);
    EXPECT_EQ(radky(poradi.at("Junioři")),
              (std::vector<std::string>{"1 D 18 8 10", "2 B 18 10 8"}));
    EXPECT_EQ(radky(poradi.at("Dospělí")),
              (std::vector<std::string>{"1 A 20 10 10", "2 C 16 8 8"}));
}

TEST(PoradiTymu, NejlepsiKJezdcuKazdeKolo) {
    const auto zavody = sezona({"A1 B2 C3 D4 E5", "E1 D2 A3 B4 C5"});
    const std::map<std::int64_t, std::string> tymy = {
        {1, "Modří"}, {2, "Modří"}, {3, "Modří"}, {4, "Červení"}, {5, "Červení"}};
    const auto tabulkaTymu = poradiTymu(zavody, tabulka({10, 8, 6, 5, 4}), tymy, 2);
    ASSERT_EQ(tabulkaTymu.size(), 2U);
    // Modří: 10 + 8, then 6 + 5; Červení: 5 + 4, then 10 + 8.
    EXPECT_EQ(tabulkaTymu[0].tym, "Modří");
    EXPECT_EQ(tabulkaTymu[0].celkem, 29);
    EXPECT_EQ(tabulkaTymu[0].zavody, (std::vector<int>{18, 11}));
    EXPECT_EQ(tabulkaTymu[1].celkem, 27);
    EXPECT_EQ(tabulkaTymu[1].poradi, 2);
    // Equal totals: the more points in the latest round first.
    const auto shoda = poradiTymu(sezona({"A1 D2", "D1 A2"}), tabulka({10, 8}), tymy, 2);
    EXPECT_EQ(shoda[0].tym, "Červení");
    EXPECT_EQ(shoda[1].poradi, 2);
}

}  // namespace vorlenta
