#include <gtest/gtest.h>

#include <sstream>

#include "definiceserialu.h"
#include "koloserialu.h"

namespace vorlenta {

namespace {

// A race written as rows: "Q:" first for a qualifying session, then "A1" racer A in first place
// with the chequered flag, "B2n" second without it, "C-d" disqualified, "@4100" a best lap.
ZavodKola zavod(const std::string& text) {
    ZavodKola z;
    std::istringstream slova(text);
    std::string slovo;
    while (slova >> slovo) {
        if (slovo == "Q:") {
            z.kvalifikace = true;
            continue;
        }
        VysledekZavoduKola v{.jezdec = slovo[0] - 'A' + 1, .vCili = true};
        std::size_t i = 1;
        if (slovo[i] == '-') {
            ++i;
        } else {
            std::size_t delka = 0;
            v.poradi = std::stoi(slovo.substr(i), &delka);
            i += delka;
        }
        for (; i < slovo.size(); ++i) {
            if (slovo[i] == '@') {
                v.nejlepsiKolo = std::stoi(slovo.substr(i + 1));
                break;
            }
            v.diskvalifikovan |= slovo[i] == 'd';
            v.vCili &= slovo[i] != 'n';
        }
        z.vysledky.push_back(v);
    }
    return z;
}

// The round as its results are written in the standings' tests: "A1", "B-d", flags n, f, q.
std::string text(const ZavodSerialu& kolo) {
    std::string t;
    for (const VysledekVSerialu& v : kolo.vysledky) {
        t += (t.empty() ? "" : " ") + std::string(1, static_cast<char>('A' + v.jezdec - 1)) +
             (v.poradi ? std::to_string(*v.poradi) : "-") + (v.diskvalifikovan ? "d" : "") +
             (v.nedokoncil ? "n" : "") + (v.nejrychlejsiKolo ? "f" : "") +
             (v.nejlepsiKvalifikant ? "q" : "");
    }
    return t;
}

struct Pripad {
    const char* nazev;
    std::vector<std::string> zavody;
    std::string kolo;
};

const Pripad PRIPADY[] = {
    {"jeden zavod", {"A2@4200 B1@4100 C3n@4300"}, "B1f A2 C3n"},
    {"bez zavodu", {}, ""},
    // Final B before final A: everyone of A above everyone of B.
    {"finale B pred A", {"D1 E2 F3", "A2 B1 C3"}, "B1 A2 C3 D4 E5 F6"},
    // C moved up from B into A: A decides for C; D disqualified in B has no position.
    {"postup a diskvalifikace", {"C1 D-d E2", "A1 C2 B3"}, "A1 C2 B3 E4 D-d"},
    // Equal positions in a race stay equal, the next counts past them.
    {"shodna poradi", {"C1 D2", "A1 B1"}, "A1 B1 C3 D4"},
    // The fastest lap over every race of the round, the best qualifier over qualifying only.
    {"bonusy", {"Q: A1@3900 B2@4000 C3@4100", "C1@3800 A2@3950 B3@3800"}, "C1f A2q B3f"},
    // A name twice in one race (two channels): the better row.
    {"dvakrat v zavode", {"A-d B1 A2"}, "B1 A2"},
};

TEST(KoloSerialu, VysledekKolaZeZavodu) {
    for (const Pripad& p : PRIPADY) {
        std::vector<ZavodKola> zavody;
        for (const std::string& z : p.zavody) {
            zavody.push_back(zavod(z));
        }
        EXPECT_EQ(text(vysledkyKola(zavody)), p.kolo) << p.nazev;
    }
}

TEST(DefiniceSerialu, PredvolbyAChyby) {
    BodovaniSerialu b;
    EXPECT_EQ(predvolbaBodovani(b), PredvolbaBodu::body10);
    b = sPredvolbou(b, PredvolbaBodu::body25);
    EXPECT_EQ(b.tabulka, BODY_25_18);
    EXPECT_EQ(predvolbaBodovani(b), PredvolbaBodu::body25);
    b.tabulka.push_back(1);
    EXPECT_EQ(predvolbaBodovani(b), PredvolbaBodu::vlastni);
    b = sPredvolbou(b, PredvolbaBodu::porazenychPlusJedna);
    EXPECT_EQ(predvolbaBodovani(b), PredvolbaBodu::porazenychPlusJedna);

    DefiniceSerialu d;
    EXPECT_EQ(chybaDefinice(d), "Seriál musí mít název.");
    d.nazev = "Pohár";
    EXPECT_EQ(chybaDefinice(d), "");
    d.bodovani.tabulka = {10, 1001};
    EXPECT_EQ(chybaDefinice(d), "Body za pořadí musí být 0 až 1000, ne 1001.");
    d.bodovani.tabulka = {};
    EXPECT_EQ(chybaDefinice(d), "Tabulka bodů musí mít 1 až 100 hodnot.");
    d.bodovani.druh = DruhBodovani::porazenychPlusJedna;
    d.tymNejlepsich = 0;
    EXPECT_EQ(chybaDefinice(d), "Tým boduje 1 až 8 nejlepšími jezdci.");
    EXPECT_EQ(nazevKola(d, 2), "3.");
}

}  // namespace

}  // namespace vorlenta
