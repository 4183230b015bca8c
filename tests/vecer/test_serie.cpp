#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "databaze.h"
#include "sezonavtestu.h"
#include "souborhistorie.h"
#include "souborvecera.h"
#include "vysledkyzhistorie.h"

namespace vorlenta {

namespace {

// A racer's row of vysledky: name, position (0 = NULL), disqualified.
struct Radek {
    std::string jmeno;
    int poradi;
    bool dq = false;
};

// A history with these races (ids 1, 2, ...) written through the history's own schema.
std::string historie(const std::string& nazev, const std::vector<std::vector<Radek>>& zavody) {
    const std::string cesta = std::string(VORLENTA_VYSTUPY_TESTU) + "/" + nazev;
    std::filesystem::remove(cesta);
    OtevrenaHistorie h = otevriHistorii(cesta);
    EXPECT_TRUE(h.databaze);
    Prikaz zavod = h.databaze->prikaz(
        "INSERT INTO zavody (zaznam, cislo_zavodu, zacatek, typ, pocet_kol, delka_drahy_m, "
        "meritko, uzavren) VALUES ('zavod.jsonl', ?, '2027-01-01 19:00:00', 'Závod na kola', "
        "10, 30, 32, 1)");
    Prikaz vysledek = h.databaze->prikaz(
        "INSERT INTO vysledky (zavod, kanal, jmeno, poradi, diskvalifikovan) VALUES (?, ?, ?, ?, "
        "?)");
    for (std::size_t z = 0; z < zavody.size(); ++z) {
        zavod.s(static_cast<std::int64_t>(z + 1)).proved();
        const std::int64_t id = h.databaze->posledniId();
        for (std::size_t k = 0; k < zavody[z].size(); ++k) {
            const Radek& r = zavody[z][k];
            const std::optional<std::int32_t> poradi =
                r.poradi > 0 ? std::optional<std::int32_t>(r.poradi) : std::nullopt;
            vysledek.s(id, static_cast<std::int32_t>(k + 1), r.jmeno, poradi, r.dq).proved();
        }
    }
    return cesta;
}

struct Beh {
    int kod = 0;
    std::string vystup;
    std::string chyby;
};

std::string cti(const std::string& cesta) {
    std::ifstream soubor(cesta, std::ios::binary);
    std::stringstream text;
    text << soubor.rdbuf();
    return text.str();
}

// The tool run as a user runs it, its output and errors caught in files.
Beh spust(const std::string& argumenty) {
    // Files of the test's own: ctest runs the tests side by side.
    const std::string zaklad = std::string(VORLENTA_VYSTUPY_TESTU) + "/" +
                               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const std::string vystup = zaklad + ".out";
    const std::string chyby = zaklad + ".err";
    const std::string prikaz = std::string("'") + VECER_PROGRAM + "' " + argumenty + " >'" +
                               vystup + "' 2>'" + chyby + "'";
    const int stav = std::system(prikaz.c_str());
    return {WEXITSTATUS(stav), cti(vystup), cti(chyby)};
}

}  // namespace

TEST(SerieZHistorie, ZavodyJakoKolaSeSkrtanimAMinimem) {
    // Race 1: Eva first, Jan second, Petr disqualified (no position), Olga eleventh.
    // Race 2: Jan first, Eva second; Petr and Olga absent.
    // Race 3: Petr first, Jan second, Eva third.
    const std::string h =
        historie("serie.sqlite",
                 {{{"Eva Černá", 1}, {"Jan Novák", 2}, {"Petr Malý", 0, true}, {"Olga Veselá", 11}},
                  {{"Jan Novák", 1}, {"Eva Černá", 2}},
                  {{"Jan Novák", 2}, {"Petr Malý", 1}, {"Eva Černá", 3}}});
    Beh beh = spust("serie '" + h + "' --zavody 1,2,3");
    EXPECT_EQ(beh.kod, 0) << beh.chyby;
    EXPECT_EQ(beh.vystup,
              "1\tJan Novák\t26\t8\t10\t8\n"
              "2\tEva Černá\t24\t10\t8\t6\n"
              "3\tPetr Malý\t10\t0\t0\t10\n"
              "4\tOlga Veselá\t0\t0\t0\t0\n");
    // The rounds in another order, the worst result dropped (of Jan's equal threes the earlier),
    // two rounds needed, own points. Jan and Eva on 8 with a win and a second that count: Jan
    // won the last round.
    beh = spust("serie '" + h + "' --zavody 3,1,2 --skrtat 1 --minimum 2 --body 5,3,1");
    EXPECT_EQ(beh.kod, 0) << beh.chyby;
    EXPECT_EQ(beh.vystup,
              "1\tJan Novák\t8\t(3)\t3\t5\n"
              "2\tEva Černá\t8\t(1)\t5\t3\n"
              "3\tPetr Malý\t5\t5\t(0)\t0\n"
              "-\tOlga Veselá\t0\t(0)\t0\t0\n");
    EXPECT_EQ(beh.chyby, "");
}

// Without --zavody each club evening of the history is a round, by date: its result from its
// heats as its rules say, a heat voided in a later heat's log left out.
TEST(SerieZHistorie, VeceryJakoKola) {
    const std::string cesta = std::string(VORLENTA_VYSTUPY_TESTU) + "/vecery.sqlite";
    std::filesystem::remove(cesta);
    OtevrenaHistorie h = otevriHistorii(cesta);
    ASSERT_TRUE(h.databaze);
    Vecer vecer{.nazev = "Večer", .kanalu = 2, .ucastnici = {{.id = 1}, {.id = 2}}};
    vecer.rundy = {{.typ = TypZavodu::naKola, .kol = 3, .poradi = PravidloPoradi::body}};
    {  // the statements are done before the file is closed
        Prikaz vlozVecer = h.databaze->prikaz(
            "INSERT INTO vecery (klic, nazev, datum, definice) VALUES (?, ?, ?, ?)");
        // The later evening written first.
        for (const auto& [klic, datum] :
             {std::pair{"unor", "2027-02-01"}, {"leden", "2027-01-01"}}) {
            vecer.klic = klic;
            vecer.datum = datum;
            vlozVecer.s(klic, "Večer", datum, definiceVecera(vecer)).proved();
        }
        Prikaz zavod = h.databaze->prikaz(
            "INSERT INTO zavody (zaznam, cislo_zavodu, typ, pocet_kol, delka_drahy_m, meritko, "
            "uzavren, vecer, runda, rozjizdka) VALUES (?, 1, 'Závod na kola', 3, 30, 32, 1, ?, 1, "
            "1)");
        Prikaz vysledek = h.databaze->prikaz(
            "INSERT INTO vysledky (zavod, kanal, jmeno, poradi, kola, ucastnik) VALUES (?, ?, ?, "
            "?, 3, "
            "?)");
        // Race log, evening, the winner on channel 1 or 2.
        for (const auto& [zaznam, klic, vitez] : {std::tuple{"zavod-1.jsonl", "unor", 1},
                                                  {"zavod-2.jsonl", "leden", 1},
                                                  {"zavod-3.jsonl", "leden", 2}}) {
            zavod.s(zaznam, klic).proved();
            const std::int64_t id = h.databaze->posledniId();
            vysledek.s(id, 1, "Eva Černá", vitez == 1 ? 1 : 2, 1).proved();
            vysledek.s(id, 2, "Jan Novák", vitez == 1 ? 2 : 1, 2).proved();
            h.databaze
                ->prikaz(
                    "INSERT INTO udalosti (zavod, od_startu_ms, druh) VALUES (?, 9000, "
                    "'konec')")
                .s(id)
                .proved();
        }
        // The January heat Eva won was voided: Jan won the heat run again.
        h.databaze->proved(
            "INSERT INTO zrusene_rozjizdky (vecer, zaznam, cislo_zavodu, duvod) "
            "VALUES ('leden', 'zavod-2.jsonl', 1, 'Špatný start')");
    }
    h.databaze.reset();
    // Equal on 18 with a win each: Eva was better in the latest evening.
    const Beh beh = spust("serie '" + cesta + "'");
    EXPECT_EQ(beh.kod, 0) << beh.chyby;
    EXPECT_EQ(beh.vystup, "1\tEva Černá\t18\t8\t10\n2\tJan Novák\t18\t10\t8\n");
    EXPECT_EQ(beh.chyby, "");
}

TEST(SerieZHistorie, ChybejiciZavodAPoskozenaHistorie) {
    const std::string h = historie("kratka.sqlite", {{{"Eva", 1}}});
    Beh beh = spust("serie '" + h + "' --zavody 1,7");
    EXPECT_EQ(beh.kod, 1);
    EXPECT_EQ(beh.chyby, "V historii závodů " + h + " není závod 7.\n");
    EXPECT_EQ(beh.vystup, "");

    const std::string poskozena = std::string(VORLENTA_VYSTUPY_TESTU) + "/poskozena.sqlite";
    std::ofstream(poskozena, std::ios::binary) << std::string(4096, 'x');
    beh = spust("serie '" + poskozena + "' --zavody 1");
    EXPECT_EQ(beh.kod, 1);
    EXPECT_EQ(beh.chyby, "Historii závodů " + poskozena + " nelze číst: soubor je poškozený.\n");
}

// A championship defined in the program: the tool prints the lines of the standings the
// program computes (the service's spoctiSerial), and follows a points system changed afterwards.
TEST(SerieZHistorie, SerialDefinovanyVProgramu) {
    const std::string slozka = std::string(VORLENTA_VYSTUPY_TESTU) + "/sezona";
    std::filesystem::remove_all(slozka);
    std::filesystem::create_directories(slozka);
    const test::SezonaVTestu sezona = test::sezonaVTestu(slozka);
    const auto programu = [&] {
        Databaze databaze(sezona.historie, Databaze::Rezim::cteni);
        VysledkyZavoduHistorie zdroj(databaze);
        const auto definice = SerialyKlubu(databaze).najdi("Klubový pohár");
        const StavSerialu stav = spoctiSerial(databaze, *definice, zdroj);
        return textPoradi(stav.poradi, stav.jezdci);
    };
    Beh beh = spust("serie '" + sezona.historie + "' --serial 'Klubový pohár'");
    EXPECT_EQ(beh.kod, 0) << beh.chyby;
    EXPECT_EQ(beh.vystup, test::PORADI_SEZONY);
    EXPECT_EQ(beh.vystup, programu());

    {
        Databaze databaze(sezona.historie, Databaze::Rezim::zapis);
        DefiniceSerialu definice = sezona.definice;
        definice.bodovani = sPredvolbou(definice.bodovani, PredvolbaBodu::porazenychPlusJedna);
        definice.bodovani.zaUcast = 1;
        SerialyKlubu(databaze).uloz(definice);
    }
    beh = spust("serie '" + sezona.historie + "' --serial 'Klubový pohár'");
    EXPECT_EQ(beh.kod, 0) << beh.chyby;
    EXPECT_EQ(beh.vystup, programu());
    EXPECT_NE(beh.vystup, test::PORADI_SEZONY);

    beh = spust("serie '" + sezona.historie + "' --serial 'Letní pohár'");
    EXPECT_EQ(beh.kod, 1);
    EXPECT_EQ(beh.chyby,
              "V historii závodů " + sezona.historie + " není seriál \"Letní pohár\".\n");
    beh = spust("serie '" + sezona.historie + "' --serial 'Klubový pohár' --skrtat 2");
    EXPECT_EQ(beh.kod, 2);
    EXPECT_TRUE(beh.chyby.starts_with("Volba --serial má svá kola i bodování")) << beh.chyby;
}

}  // namespace vorlenta
