// The club's roster on its database: its operations as a table, CSV files of every kind a club
// brings, racers taken from settings files, the merge of two entries with the figures of both,
// the grid's preparation of a race, and a race log that names the roster's racer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "bitmapaloga.h"
#include "chybasoupisky.h"
#include "csvsoupisky.h"
#include "dotazyhistorie.h"
#include "historievtestu.h"
#include "importsoupisky.h"
#include "kodovani.h"
#include "nastaveni.h"
#include "obnovahistorie.h"
#include "sestava.h"
#include "souborhistorie.h"
#include "souborytestu.h"
#include "soupiska.h"
#include "vypishistorie.h"
#include "zaznamyscenaru.h"

namespace vorlenta {
namespace {

namespace fs = std::filesystem;

using test::slozkaTestu;

std::unique_ptr<Databaze> novaHistorie(const std::string& slozka) {
    return test::novaHistorie(slozka + "/historie.sqlite");
}

// The header of a BMP of that size: all the roster and the board look at.
std::string bmp(std::int32_t sirka, std::int32_t vyska) {
    std::string bajty(54, '\0');
    bajty[0] = 'B';
    bajty[1] = 'M';
    const auto pis = [&bajty](std::size_t od, std::uint32_t hodnota) {
        for (int i = 0; i < 4; ++i) {
            bajty[od + static_cast<std::size_t>(i)] =
                static_cast<char>((hodnota >> (8 * i)) & 0xff);
        }
    };
    pis(14, 40);
    pis(18, static_cast<std::uint32_t>(sirka));
    pis(22, static_cast<std::uint32_t>(vyska));
    return bajty;
}

// The roster as the window lists it, one racer a line.
std::string vypis(Soupiska& soupiska, bool archivovani = false) {
    std::string text;
    for (const ZavodnikKlubu& z : soupiska.seznam(archivovani)) {
        text += z.jmeno + "|" + z.zkratka + "|" + z.vyslovnost + "|" +
                (z.rod == RodZavodnika::zensky   ? "z"
                 : z.rod == RodZavodnika::muzsky ? "m"
                                                 : "") +
                "|" + z.tym + "|" + z.barva + "|" + (z.aktivni ? "" : "archiv") + "|" +
                std::to_string(z.zavodu) + "\n";
    }
    return text;
}

std::int64_t id(Soupiska& soupiska, const std::string& jmeno) {
    return soupiska.podleJmena(jmeno).value_or(ZavodnikKlubu{}).id;
}

// Each step changes the roster or is refused with its reason; the roster after it.
TEST(Soupiska, OperaceJakoTabulka) {
    auto databaze = novaHistorie(slozkaTestu("operace"));
    ASSERT_TRUE(databaze);
    Soupiska soupiska(*databaze);
    struct Krok {
        const char* nazev;
        std::function<void()> akce;
        std::string chyba;  // the refusal's reason; empty: done
        std::string soupiska;
    };
    const std::vector<Krok> kroky = {
        {"add", [&] { soupiska.pridej({.jmeno = "Jan Novák", .tym = "Blesk"}); }, "",
         "Jan Novák||||Blesk|||0\n"},
        {"add with every field",
         [&] {
             soupiska.pridej({.jmeno = "Eva Černá",
                              .zkratka = "Eva",
                              .vyslovnost = "Éva Čérná",
                              .rod = RodZavodnika::zensky,
                              .barva = "#ff8800",
                              .logo = bmp(150, 100)});
         },
         "", "Eva Černá|Eva|Éva Čérná|z||#ff8800||0\nJan Novák||||Blesk|||0\n"},
        {"no name", [&] { soupiska.pridej({.jmeno = "  "}); }, "Jméno závodníka nesmí být prázdné.",
         ""},
        {"logo too wide", [&] { soupiska.pridej({.jmeno = "X", .logo = bmp(151, 20)}); },
         "Logo musí být obrázek BMP nejvýše 150 × 100 bodů.", ""},
        {"logo no bitmap", [&] { soupiska.pridej({.jmeno = "X", .logo = "GIF89a"}); },
         "Logo musí být obrázek BMP nejvýše 150 × 100 bodů.", ""},
        {"colour", [&] { soupiska.pridej({.jmeno = "X", .barva = "red"}); },
         "Barva \"red\" není ve tvaru #rrggbb.", ""},
        {"rename",
         [&] {
             auto jan = soupiska.podleJmena("Jan Novák");
             jan->jmeno = "Jan Novák st.";
             soupiska.uloz(*jan);
         },
         "", "Eva Černá|Eva|Éva Čérná|z||#ff8800||0\nJan Novák st.||||Blesk|||0\n"},
        {"archive", [&] { soupiska.archivuj(id(soupiska, "Eva Černá"), true); }, "",
         "Jan Novák st.||||Blesk|||0\n"},
        {"merge with itself",
         [&] { soupiska.sluc(id(soupiska, "Jan Novák st."), id(soupiska, "Jan Novák st.")); },
         "Závodníka nelze sloučit se sebou samým.", ""},
        {"merge, the kept racer takes the empty fields",
         [&] {
             soupiska.archivuj(id(soupiska, "Eva Černá"), false);
             soupiska.sluc(id(soupiska, "Jan Novák st."), id(soupiska, "Eva Černá"));
         },
         "", "Jan Novák st.|Eva|Éva Čérná|z|Blesk|#ff8800||0\n"},
    };
    for (const Krok& krok : kroky) {
        std::string chyba;
        try {
            krok.akce();
        } catch (const ChybaSoupisky& odmitnuti) {
            chyba = odmitnuti.what();
        }
        EXPECT_EQ(chyba, krok.chyba) << krok.nazev;
        if (krok.chyba.empty()) {
            EXPECT_EQ(vypis(soupiska), krok.soupiska) << krok.nazev;
        }
    }
    // A merged entry stands for the racer it became, by its name too.
    EXPECT_EQ(soupiska.podleJmena("Eva Černá")->jmeno, "Jan Novák st.");
    EXPECT_TRUE(jePlatneLogo(soupiska.podleJmena("Jan Novák st.")->logo));
}

// CSV files as clubs bring them: each gives the racers of its rows, or says why not.
TEST(Soupiska, ImportCsvJakoTabulka) {
    struct Pripad {
        const char* nazev;
        std::string bajty;
        std::string soupiska;
        std::size_t chyb;
    };
    const std::vector<Pripad> pripady = {
        {"UTF-8 with BOM, semicolons, Czech header",
         "\xef\xbb\xbf"
         "Jméno;Výslovnost;Rod;Tým\r\nEva Černá;Eva Černá;žena;Blesk\r\n"
         "Petr Malý;;muž;\r\n",
         "Eva Černá|Eva Černá|z|Blesk|||0\nPetr Malý||m||||0\n", 0},
        {"Windows-1250, commas", utf8NaCp1250("jmeno,tym,barva\r\nŠárka Říhová,Čápi,#00aa00\r\n"),
         "Šárka Říhová|||Čápi|#00aa00||0\n", 0},
        {"quotes with separators, line ends and doubled quotes",
         "jmeno,poznamka\n\"Novák, Jan\",\"řádek 1\nřádek 2\"\n\"Eva \"\"Blesk\"\" Černá\",\n",
         "Eva \"Blesk\" Černá||||||0\nNovák, Jan||||||0\n", 0},
        {"a formula neutralised on export comes back", "jmeno\n'=1+1\n", "=1+1||||||0\n", 0},
        {"archived, a bad gender and a row without a name",
         "jmeno;rod;aktivni\nOld Boy;;ne\nIvo;kůň;\n;žena;\n", "Ivo||||||0\n", 2},
        {"no name column", "prijmeni;tym\nNovák;Blesk\n", "", 1},
        {"empty file", "", "", 1},
    };
    for (const Pripad& pripad : pripady) {
        auto databaze = novaHistorie(slozkaTestu("csv"));
        Soupiska soupiska(*databaze);
        const VysledekImportu vysledek = importujCsv(soupiska, pripad.bajty);
        std::string text;
        for (const ZavodnikKlubu& z : soupiska.seznam()) {
            text += z.jmeno + "|" + z.vyslovnost + "|" +
                    (z.rod == RodZavodnika::zensky   ? "z"
                     : z.rod == RodZavodnika::muzsky ? "m"
                                                     : "") +
                    "|" + z.tym + "|" + z.barva + "|" + (z.aktivni ? "" : "archiv") + "|0\n";
        }
        EXPECT_EQ(text, pripad.soupiska) << pripad.nazev;
        EXPECT_EQ(vysledek.chyby.size(), pripad.chyb) << pripad.nazev;
    }
}

// The export reads back to the same roster; no field opens as a formula.
TEST(Soupiska, ExportCsvSeNacteZpet) {
    auto databaze = novaHistorie(slozkaTestu("export"));
    Soupiska soupiska(*databaze);
    soupiska.pridej({.jmeno = "=HYPERLINK(\"x\")", .tym = "@klub", .poznamka = "-5 kol"});
    soupiska.pridej({.jmeno = "Eva \"Blesk\" Černá",
                     .rod = RodZavodnika::zensky,
                     .barva = "#123456",
                     .poznamka = "řádek 1\r\nřádek 2"});
    const std::string csv = csvZavodniku(soupiska.seznam(true));
    EXPECT_NE(csv.find("\"'=HYPERLINK(\"\"x\"\")\""), std::string::npos) << csv;
    EXPECT_NE(csv.find("\"'-5 kol\""), std::string::npos);
    EXPECT_NE(csv.find("\"'@klub\""), std::string::npos);
    EXPECT_EQ(csv.find("\";\"="), std::string::npos);

    auto znovu = novaHistorie(slozkaTestu("export-zpet"));
    Soupiska zpet(*znovu);
    EXPECT_TRUE(importujCsv(zpet, csv).chyby.empty());
    EXPECT_EQ(vypis(zpet, true), vypis(soupiska, true));
}

// Three settings files' racers with their logos: a name the roster has is not added twice,
// and takes a logo only when it has none; a logo the board could not show is named.
TEST(Soupiska, ImportNastaveni) {
    const std::string slozka = slozkaTestu("nastaveni");
    auto databaze = novaHistorie(slozka);
    Soupiska soupiska(*databaze);
    std::ofstream(slozka + "/eva.bmp", std::ios::binary) << bmp(80, 60);
    std::ofstream(slozka + "/velke.bmp", std::ios::binary) << bmp(320, 240);
    const auto nastaveni = [&](std::vector<std::pair<std::string, std::string>> zavodnici) {
        Nastaveni n;
        n.nastavTovarni();
        for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
            const bool je = r < static_cast<int>(zavodnici.size());
            n[indexJmena(r)] = je ? zavodnici[static_cast<std::size_t>(r)].first : "";
            n[indexLoga(r)] = je ? zavodnici[static_cast<std::size_t>(r)].second : "";
        }
        return n;
    };
    VysledekImportu prvni =
        importujNastaveni(soupiska, nastaveni({{"Jan Novák", ""}, {"Eva Černá", ""}}));
    EXPECT_EQ(prvni.pridano, 2);
    VysledekImportu druhy =
        importujNastaveni(soupiska, nastaveni({{"Eva Černá", slozka + "/eva.bmp"},
                                               {"Petr Malý", slozka + "/velke.bmp"},
                                               {"Ivo", slozka + "/chybi.bmp"}}));
    EXPECT_EQ(druhy.pridano, 2);
    EXPECT_EQ(druhy.doplneno, 1);
    EXPECT_EQ(druhy.chyby.size(), 2u);
    EXPECT_TRUE(jePlatneLogo(soupiska.podleJmena("Eva Černá")->logo));
    EXPECT_TRUE(soupiska.podleJmena("Petr Malý")->logo.empty());
    EXPECT_EQ(importujNastaveni(soupiska, nastaveni({{"Jan Novák", ""}})).pridano, 0);
    EXPECT_EQ(soupiska.seznam().size(), 4u);
}

// A log whose racer was written as "Eva Cerna" once: two entries, merged into one racer whose
// page holds both races under both names, with the figures of a recount.
TEST(Soupiska, SlouceniSpojiHistorii) {
    const std::string slozka = slozkaTestu("slouceni");
    auto databaze = novaHistorie(slozka);
    const std::string prvni = slozka + "/zavod-2026-12-15-200000.jsonl";
    test::zapisZavod(prvni, 4, 5, 3);
    std::ifstream soubor(prvni, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(soubor), {}};
    for (std::size_t i; (i = text.find("Eva Černá")) != std::string::npos;) {
        text.replace(i, std::string("Eva Černá").size(), "Eva Cerna");
    }
    const std::string druhy = slozka + "/zavod-2026-12-16-200000.jsonl";
    std::ofstream(druhy, std::ios::binary) << text;
    ASSERT_EQ(pridejZaznam(*databaze, prvni).pridano, 1);
    ASSERT_EQ(pridejZaznam(*databaze, druhy).pridano, 1);

    Soupiska soupiska(*databaze);
    ASSERT_EQ(soupiska.seznam().size(), 5u);
    const std::int64_t eva = id(soupiska, "Eva Černá");
    soupiska.sluc(eva, id(soupiska, "Eva Cerna"));
    EXPECT_EQ(soupiska.seznam().size(), 4u);
    EXPECT_EQ(test::ulozeneSouhrny(*databaze), test::prepocteneSouhrny(*databaze));
    const StrankaZavodnika stranka = strankaZavodnika(*databaze, eva);
    EXPECT_EQ(stranka.zavodu, 2);
    EXPECT_EQ(stranka.jmena, (std::vector<std::string>{"Eva Černá", "Eva Cerna"}));
    EXPECT_EQ(seznamZavodu(*databaze, {.zavodnik = eva}).size(), 2u);
    EXPECT_EQ(seznamZavodu(*databaze)[0].zavodnici,
              "Jan Novák, Eva Černá, Petr Svoboda, "
              "Jana Dvořáková");

    // The rebuild of the second log again finds the merged racer by the old name.
    databaze->proved("UPDATE zavody SET uzavren = 0; UPDATE zaznamy SET uplny = 0");
    ASSERT_EQ(pridejZaznam(*databaze, druhy).pridano, 1);
    EXPECT_EQ(strankaZavodnika(*databaze, eva).zavodu, 2);
    EXPECT_EQ(soupiska.seznam().size(), 4u);
    EXPECT_EQ(test::ulozeneSouhrny(*databaze), test::prepocteneSouhrny(*databaze));
}

// The grid fills the race's copy of the settings as the racers dialog would, writes the
// pictures for the board and the live page, and names each racer for the race.
TEST(Sestava, PripraviZavod) {
    const std::string slozka = slozkaTestu("sestava");
    Sestava sestava;
    sestava[0] = ZavodnikKlubu{.klic = "aa11",
                               .jmeno = "Eva Černá",
                               .zkratka = "Eva",
                               .vyslovnost = "Éva",
                               .rod = RodZavodnika::zensky,
                               .barva = "#ff0000",
                               .logo = bmp(40, 30),
                               .fotka = "\xff\xd8jpeg"};
    sestava[2] = ZavodnikKlubu{.klic = "bb22", .jmeno = "Jan Novák"};
    Nastaveni kopie;
    kopie.nastavTovarni();
    kopie[indexLoga(1)] = "C:\\stare.bmp";
    NastaveniZavodu zavod;
    EXPECT_TRUE(pripravSestavu(sestava, slozka + "/obrazky", kopie, zavod).empty());
    EXPECT_EQ(kopie.jmeno(0), "Eva Černá");
    EXPECT_EQ(kopie.logo(0), slozka + "/obrazky/logo-aa11.bmp");
    EXPECT_EQ(kopie.jmeno(1), "");
    EXPECT_EQ(kopie.logo(1), "");
    EXPECT_EQ(kopie.jmeno(2), "Jan Novák");
    EXPECT_EQ(kopie.logo(2), "");
    EXPECT_EQ(zavod.zavodnici[0].klic, "aa11");
    EXPECT_EQ(zavod.zavodnici[0].rod, RodZavodnika::zensky);
    EXPECT_EQ(zavod.zavodnici[0].fotka, slozka + "/obrazky/fotka-aa11.jpg");
    EXPECT_TRUE(zavod.zavodnici[1].prazdna());
    std::ifstream logo(kopie.logo(0), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(logo), {}), bmp(40, 30));
    EXPECT_FALSE(jeSestava(Sestava{}));
}

// A race log that names the roster's racer by key ties the results to that racer whatever the
// name in the settings; a key of another club's database goes with the new entry.
TEST(Sestava, KlicVZaznamuUrciZavodnika) {
    const std::string slozka = slozkaTestu("klic");
    auto databaze = novaHistorie(slozka);
    Soupiska soupiska(*databaze);
    const std::int64_t jan = soupiska.pridej({.jmeno = "Jan Novák"});
    const std::string klic = soupiska.zavodnik(jan)->klic;

    std::ifstream vzor(std::string(VORLENTA_TESTY_ZAZNAMU) + "/kola.jsonl", std::ios::binary);
    std::string prvni;
    std::getline(vzor, prvni);
    nlohmann::ordered_json nastaveni = nlohmann::ordered_json::parse(prvni);
    std::string ini = nastaveni["ini"];
    ini.replace(ini.find("Jan Novák"), std::string("Jan Novák").size(), "Honza");
    nastaveni["ini"] = ini;
    nastaveni["zavodnici"] = {{{"kanal", 1}, {"klic", klic}, {"rod", "muz"}},
                              {{"kanal", 2}, {"klic", "cizi0000"}, {"barva", "#00ff00"}}};
    const std::string zaznam = slozka + "/zavod-2026-12-15-093012.jsonl";
    {
        std::ofstream soubor(zaznam, std::ios::binary);
        soubor << nastaveni.dump() << "\n" << std::string(std::istreambuf_iterator<char>(vzor), {});
    }
    ASSERT_EQ(pridejZaznam(*databaze, zaznam).pridano, 1);
    const auto detail = detailZavodu(*databaze, seznamZavodu(*databaze)[0].id);
    ASSERT_EQ(detail->vysledky.size(), 2u);
    EXPECT_EQ(strankaZavodnika(*databaze, jan).zavodu, 1);
    EXPECT_EQ(strankaZavodnika(*databaze, jan).jmena, (std::vector<std::string>{"Honza"}));
    EXPECT_EQ(soupiska.podleJmena("Eva Černá")->klic, "cizi0000");
}

}  // namespace
}  // namespace vorlenta
