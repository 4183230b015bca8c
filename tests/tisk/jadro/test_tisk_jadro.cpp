/*
 * Checks the texts, printed report, diplomas and web pages that are built from a finished race or
 * a whole evening. Most tests start from a small race or evening made in memory, pass it to one
 * builder and look at the blocks or the HTML that come back. The last one works on disk: it saves
 * evenings into a folder and reads them back. The expected values lean on details of the sample
 * data, such as a shared first place and a lap without a time, so a change there reaches several
 * tests.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "diplomy.h"
#include "protokolzavodu.h"
#include "souborvecera.h"
#include "textyprotokolu.h"
#include "vecervtestu.h"
#include "webvecera.h"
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
    // Eva stands first although her channel is 2, so a table sorted by channel would show. Petr
    // has no position set, and the best laps differ from all lap times below, which tells the two
    // sources apart.
    d.vysledky = {{.kanal = 2, .jmeno = "Eva Černá", .poradi = 1, .kola = 3, .nejlepsiKolo = 4113},
                  {.kanal = 1, .jmeno = "Jan Novák", .poradi = 1, .kola = 3, .nejlepsiKolo = 4200},
                  {.kanal = 3, .jmeno = "Petr Svoboda", .kola = 1, .diskvalifikovan = true}};
    for (int kolo = 1; kolo <= 3; ++kolo) {
        d.kola.push_back({.kanal = 2, .kolo = kolo, .cas = 4113 + kolo, .poradi = 1});
        d.kola.push_back({.kanal = 1, .kolo = kolo, .cas = 4200 + kolo, .poradi = 2});
    }
    // Position known, time unknown: this must show as a dash, unlike a lap that was never driven.
    d.kola.push_back({.kanal = 3, .kolo = 1, .cas = std::nullopt, .poradi = 3});
    return d;
}

}  // namespace

TEST(TextyProtokolu, CislaACasyJakoTabule) {
    EXPECT_EQ(casKola(4113), "0:04:113");
    EXPECT_EQ(casKola(std::nullopt), "\u2013");
    // Minutes run on past 59 instead of turning into hours: 3723456 ms is 62 minutes, 3 seconds
    // and 456 ms.
    EXPECT_EQ(casZavodu(3723456), "62:03:456");
    EXPECT_EQ(textPoradi(2), "2.");
    // Day, month and hour lose their leading zero and the seconds are dropped. A date without a
    // time stays a date, and text that cannot be read as a date comes back unchanged.
    EXPECT_EQ(datumCesky("2026-12-05 09:30:12"), "5. 12. 2026 9:30");
    EXPECT_EQ(datumCesky("2027-01-15"), "15. 1. 2027");
    EXPECT_EQ(datumCesky("neznámé"), "neznámé");
    EXPECT_EQ(cisloCesky(12.5), "12,5");
    EXPECT_EQ(cisloCesky(15), "15");
    // A value that rounds to zero must not keep its minus sign.
    EXPECT_EQ(cisloCesky(-0.0001), "0");
    // Czech has three forms here: one for 1, one for numbers like 3 and one for numbers like 5.
    EXPECT_EQ(pocetKol(1), "1 kolo");
    EXPECT_EQ(pocetKol(3), "3 kola");
    EXPECT_EQ(pocetKol(5), "5 kol");
}

TEST(ProtokolZavodu, VysledkyKolaAGrafyJakTabuleRadi) {
    const Protokol s = protokolZavodu(trojice(), RekordDrahy{4001, "Hana Veselá", "2026-11-01"});
    EXPECT_EQ(s.titul, "Závod na kola");
    // Stops the test if the count is wrong, because the blocks are then taken by fixed index. A
    // block of another kind at that index makes std::get throw.
    ASSERT_EQ(s.bloky.size(), 7u);
    const auto& vysledky = std::get<TabulkaProtokolu>(s.bloky[1]);
    ASSERT_EQ(vysledky.radky.size(), 3u);
    EXPECT_EQ(vysledky.radky[0][2], "Eva Černá");
    // Jan shares the first place, so the second row reads "1." again and not "2.".
    EXPECT_EQ(vysledky.radky[1][0], "1.");
    EXPECT_EQ(vysledky.radky[2][0], "\u2013");
    EXPECT_EQ(vysledky.radky[2][8], "diskvalifikován");
    EXPECT_EQ(std::get<Odstavec>(s.bloky[2]).text,
              "Rekord dráhy 20 m: 0:04:001 (Hana Veselá, 1. 11. 2026)");
    // The laps: a column per racer in the results' order, an unknown time as a dash.
    const auto& kola = std::get<TabulkaProtokolu>(s.bloky[4]);
    ASSERT_EQ(kola.radky.size(), 3u);
    EXPECT_EQ(kola.sloupce[1].nadpis, "Eva Černá");
    // Eva's first lap is 4113 + 1 ms, and the bracket holds her position in that lap, not in the
    // race.
    EXPECT_EQ(kola.radky[0][1], "0:04:114 (1.)");
    EXPECT_EQ(kola.radky[0][3], "\u2013 (3.)");
    // Petr drove one lap, so his cell for lap 3 is empty and has no dash.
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
    // Two first places and no second; the disqualified Petr gets no diploma.
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].misto, "1. místo");
    EXPECT_EQ(d[1].misto, "1. místo");
    EXPECT_EQ(d[1].jmeno, "Jan Novák");
    EXPECT_EQ(d[0].datum, "15. 1. 2027");
    EXPECT_EQ(d[0].nadpis, "DIPLOM");
    EXPECT_EQ(d[0].podpis, "Předseda klubu");
    // Fourth place is below the last one that earns a diploma, so the list is empty.
    EXPECT_TRUE(diplomy({{4, "Čtvrtý"}}, "", "", texty).empty());
}

TEST(WebVysledku, StrankaZavoduBezSkriptuSRelativnimiOdkazy) {
    DetailZavodu d = trojice();
    // Holds all five characters that HTML needs escaped, in a value that goes into the page.
    d.vysledky[0].jmeno = "Eva <b>\"Černá\"</b> & 'spol'";
    d.vysledky[0].zavodnik = 12;
    const std::string stranka = htmlZavodu(d, std::nullopt, "Klub & <přátelé>");
    // Searching backwards from position 0 can match just at the start, so this checks how the page
    // begins.
    EXPECT_EQ(stranka.rfind("<!DOCTYPE html>\n<html lang=\"cs\">", 0), 0u);
    EXPECT_NE(stranka.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(stranka.find("Eva &lt;b&gt;&quot;Černá&quot;&lt;/b&gt; &amp; &#39;spol&#39;"),
              std::string::npos);
    EXPECT_NE(stranka.find("Klub &amp; &lt;přátelé&gt;"), std::string::npos);
    EXPECT_NE(stranka.find("href=\"zavodnik-12.html\""), std::string::npos);
    EXPECT_NE(stranka.find("href=\"vysledky.css\""), std::string::npos);
    EXPECT_EQ(stranka.find("<script"), std::string::npos);
    // No link starts at the server's root and the text "http" appears nowhere, so the pages also
    // work when opened from a folder. Names in the sample data must not contain that text either.
    EXPECT_EQ(stranka.find("href=\"/"), std::string::npos);
    EXPECT_EQ(stranka.find("http"), std::string::npos);
}

// An evening's pages: the evening's page links every heat's, each heat's links back and to the
// history's race where the history has it; every name escaped; file names safe whatever the
// file's key holds.
TEST(WebVecera, StrankaVeceraARozjizdekSOdkazy) {
    Vecer vecer = test::vecerSesti();
    vecer.klic = "Klíč/../<x>";
    const std::map<std::int64_t, std::string> jmena = {
        {1, "Jan <Novák>"}, {2, "Eva"}, {3, "Petr"}, {4, "Olga"}, {5, "Lucie"}, {6, "Hana"}};
    const std::string zaklad = zakladVecera(vecer);
    // The key becomes a plain file name: capitals are lowered, the run of characters from "í" to
    // "<" shrinks to one hyphen, and the closing ">" leaves nothing behind.
    EXPECT_EQ(zaklad, "vecer-2027-01-15-kl-x");
    // Stands in for the history: it knows a single heat, as race 42, so exactly one heat page may
    // link to a race.
    const ZavodRozjizdky zavod = [](const std::string& zaznam, std::int32_t cislo) {
        return zaznam == "rozjizdka-1.jsonl" && cislo == 1 ? std::optional<std::int64_t>(42)
                                                           : std::nullopt;
    };
    const WebVecera web = webVecera(vecer, zaklad, jmena, zavod, "Klub");
    EXPECT_EQ(web.odkaz.soubor, zaklad + ".html");
    // The link's details keep the name as plain text, while the page itself must hold it escaped.
    EXPECT_NE(web.odkaz.podrobnosti.find("vítěz Jan <Novák>"), std::string::npos);
    // The evening's own page comes first and then one page for each heat driven, which is why the
    // loop below starts at 1.
    ASSERT_EQ(web.stranky.size(), vecer.odjete.size() + 1);
    const std::string& stranka = web.stranky.front().obsah;
    EXPECT_NE(stranka.find("Výsledek večera"), std::string::npos);
    EXPECT_NE(stranka.find("Jan &lt;Novák&gt;"), std::string::npos);
    EXPECT_EQ(stranka.find("<Novák>"), std::string::npos);
    EXPECT_NE(stranka.find("Pořadí rundy 2"), std::string::npos);
    for (std::size_t i = 1; i < web.stranky.size(); ++i) {
        const StrankaWebu& heat = web.stranky[i];
        EXPECT_NE(stranka.find("href=\"" + heat.soubor + "\""), std::string::npos) << heat.soubor;
        EXPECT_NE(heat.obsah.find("href=\"" + zaklad + ".html\""), std::string::npos);
        // Compares two truth values: the link has to be on the first heat's page and must be
        // missing from the others.
        EXPECT_EQ(heat.obsah.find("href=\"zavod-42.html\"") != std::string::npos, i == 1);
        EXPECT_EQ(heat.obsah.find("<script"), std::string::npos);
    }
    // The round and the heat's number within it are added to the base name, so pages of one
    // evening do not overwrite each other.
    EXPECT_EQ(web.stranky[1].soubor, zaklad + "-r1-1.html");
    EXPECT_EQ(web.stranky.back().soubor, zaklad + "-r2-2.html");
}

// The evenings of a folder, newest first; a JSON file that is no evening is left out with the
// reader's reason.
TEST(WebVecera, VeceryVeSlozceBezCizichSouboru) {
    const std::string slozka = std::string(VORLENTA_VYSTUPY_TESTU) + "/vecery";
    // Files left from an earlier run would be counted as evenings or as skipped files.
    std::filesystem::remove_all(slozka);
    std::filesystem::create_directories(slozka);
    Vecer starsi = test::vecerSesti();
    // The older evening goes into a.json, so an order by file name would fail the check for newest
    // first.
    starsi.datum = "2027-01-08";
    ASSERT_EQ(ulozVecer(slozka + "/a.json", starsi), "");
    ASSERT_EQ(ulozVecer(slozka + "/b.json", test::vecerSesti()), "");
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // folder is read.
    std::ofstream(slozka + "/zavod.json") << "{\"zavod\": 1}";
    std::ofstream(slozka + "/poznamky.txt") << "nic";
    std::vector<std::string> preskoceno;
    const std::vector<Vecer> vecery = veceryVeSlozce(slozka, preskoceno);
    ASSERT_EQ(vecery.size(), 2u);
    EXPECT_EQ(vecery[0].datum, "2027-01-15");
    EXPECT_EQ(vecery[1].datum, "2027-01-08");
    EXPECT_EQ(vecery[0].odjete.size(), test::vecerSesti().odjete.size());
    // One entry, for zavod.json: the text file is passed over without a reason being given.
    ASSERT_EQ(preskoceno.size(), 1u);
    EXPECT_NE(preskoceno[0].find("zavod.json"), std::string::npos);
}

}  // namespace vorlenta
