#include <gtest/gtest.h>

#include "diplomy.h"
#include "protokolzavodu.h"
#include "textyprotokolu.h"
#include "webvysledku.h"

namespace vorlenta {

namespace {

// A race of three racers: Eva and Jan share the first place, Petr is disqualified.
DetailZavodu trojice() {
    DetailZavodu d;
    d.zavod = {.id = 7,
               .zacatek = "2027-01-15 19:05:00",
               .typ = "Závod na kola",
               .pocetKol = 3,
               .delkaDrahy = 20,
               .meritko = 32,
               .casZavodu = 15000};
    d.vysledky = {{.kanal = 2, .jmeno = "Eva Černá", .poradi = 1, .kola = 3, .nejlepsiKolo = 4113},
                  {.kanal = 1, .jmeno = "Jan Novák", .poradi = 1, .kola = 3, .nejlepsiKolo = 4200},
                  {.kanal = 3, .jmeno = "Petr Svoboda", .kola = 1, .diskvalifikovan = true}};
    for (int kolo = 1; kolo <= 3; ++kolo) {
        d.kola.push_back({.kanal = 2, .kolo = kolo, .cas = 4113 + kolo, .poradi = 1});
        d.kola.push_back({.kanal = 1, .kolo = kolo, .cas = 4200 + kolo, .poradi = 2});
    }
    d.kola.push_back({.kanal = 3, .kolo = 1, .cas = std::nullopt, .poradi = 3});
    return d;
}

}  // namespace

TEST(TextyProtokolu, CislaACasyJakoTabule) {
    EXPECT_EQ(casKola(4113), "0:04:113");
    EXPECT_EQ(casKola(std::nullopt), "\u2013");
    EXPECT_EQ(casZavodu(3723456), "62:03:456");
    EXPECT_EQ(textPoradi(2), "2.");
    EXPECT_EQ(datumCesky("2026-12-05 09:30:12"), "5. 12. 2026 9:30");
    EXPECT_EQ(datumCesky("2027-01-15"), "15. 1. 2027");
    EXPECT_EQ(datumCesky("neznámé"), "neznámé");
    EXPECT_EQ(cisloCesky(12.5), "12,5");
    EXPECT_EQ(cisloCesky(15), "15");
    EXPECT_EQ(cisloCesky(-0.0001), "0");
    EXPECT_EQ(pocetKol(1), "1 kolo");
    EXPECT_EQ(pocetKol(3), "3 kola");
    EXPECT_EQ(pocetKol(5), "5 kol");
}

TEST(ProtokolZavodu, VysledkyKolaAGrafyJakTabuleRadi) {
    const Protokol s = protokolZavodu(trojice(), RekordDrahy{4001, "Hana Veselá", "2026-11-01"});
    EXPECT_EQ(s.titul, "Závod na kola");
    ASSERT_EQ(s.bloky.size(), 7u);
    const auto& vysledky = std::get<TabulkaProtokolu>(s.bloky[1]);
    ASSERT_EQ(vysledky.radky.size(), 3u);
    EXPECT_EQ(vysledky.radky[0][2], "Eva Černá");
    EXPECT_EQ(vysledky.radky[1][0], "1.");
    EXPECT_EQ(vysledky.radky[2][0], "\u2013");
    EXPECT_EQ(vysledky.radky[2][8], "diskvalifikován");
    EXPECT_EQ(std::get<Odstavec>(s.bloky[2]).text,
              "Rekord dráhy 20 m: 0:04:001 (Hana Veselá, 1. 11. 2026)");
    // The laps: a column per racer in the results' order, an unknown time as a dash.
    const auto& kola = std::get<TabulkaProtokolu>(s.bloky[4]);
    ASSERT_EQ(kola.radky.size(), 3u);
    EXPECT_EQ(kola.sloupce[1].nadpis, "Eva Černá");
    EXPECT_EQ(kola.radky[0][1], "0:04:114 (1.)");
    EXPECT_EQ(kola.radky[0][3], "\u2013 (3.)");
    EXPECT_EQ(kola.radky[2][3], "");
    // No point for a lap of unknown time in the lap times, every lap in the positions.
    EXPECT_TRUE(std::get<Graf>(s.bloky[5]).rady[2].body.empty());
    EXPECT_EQ(std::get<Graf>(s.bloky[6]).rady[2].body.size(), 1u);
}

TEST(Diplomy, PrvniTriBezDiskvalifikovanych) {
    TextyDiplomu texty;
    texty.podpis = "Předseda klubu";
    const std::vector<Diplom> d =
        diplomy(stupneZavodu(trojice()), "Klubový večer", "2027-01-15 19:05:00", texty);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].misto, "1. místo");
    EXPECT_EQ(d[1].misto, "1. místo");
    EXPECT_EQ(d[1].jmeno, "Jan Novák");
    EXPECT_EQ(d[0].datum, "15. 1. 2027");
    EXPECT_EQ(d[0].nadpis, "DIPLOM");
    EXPECT_EQ(d[0].podpis, "Předseda klubu");
    EXPECT_TRUE(diplomy({{4, "Čtvrtý"}}, "", "", texty).empty());
}

TEST(WebVysledku, StrankaZavoduBezSkriptuSRelativnimiOdkazy) {
    DetailZavodu d = trojice();
    d.vysledky[0].jmeno = "Eva <b>\"Černá\"</b> & 'spol'";
    d.vysledky[0].zavodnik = 12;
    const std::string stranka = htmlZavodu(d, std::nullopt, "Klub & <přátelé>");
    EXPECT_EQ(stranka.rfind("<!DOCTYPE html>\n<html lang=\"cs\">", 0), 0u);
    EXPECT_NE(stranka.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(stranka.find("Eva &lt;b&gt;&quot;Černá&quot;&lt;/b&gt; &amp; &#39;spol&#39;"),
              std::string::npos);
    EXPECT_NE(stranka.find("Klub &amp; &lt;přátelé&gt;"), std::string::npos);
    EXPECT_NE(stranka.find("href=\"zavodnik-12.html\""), std::string::npos);
    EXPECT_NE(stranka.find("href=\"vysledky.css\""), std::string::npos);
    EXPECT_EQ(stranka.find("<script"), std::string::npos);
    EXPECT_EQ(stranka.find("href=\"/"), std::string::npos);
    EXPECT_EQ(stranka.find("http"), std::string::npos);
}

}  // namespace vorlenta
