/*
 * Checks the parts of the simulator that need no running process: the command line, the help text,
 * the scenario of crossings and the demo settings file. Parsers return either a value or a Czech
 * message in a variant, and the tests compare both outcomes, accepted values at the edge of a
 * range as well as refused ones just past it. Where a message is expected, the variant is checked
 * with ASSERT first, because std::get on the other alternative would throw and hide which case
 * failed.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "demonastaveni.h"
#include "nastaveni.h"
#include "scenarpruchodu.h"
#include "textovysoubor.h"
#include "volby.h"

namespace vorlenta::simulator {
namespace {

std::variant<Volby, std::string> rozeber(std::initializer_list<std::string_view> argumenty) {
    return rozeberVolby(std::vector<std::string_view>(argumenty));
}

TEST(Volby, Vychozi) {
    const Volby volby = std::get<Volby>(rozeber({}));
    EXPECT_EQ(volby.cil, Cil::Pseudoterminal);
    EXPECT_TRUE(volby.cesta.empty());
    EXPECT_EQ(volby.auta.pocetAut, 4);
    EXPECT_EQ(volby.auta.stredKola, 5000);
    EXPECT_EQ(volby.pocatekHodin, 0);
    EXPECT_FALSE(volby.napoveda);
}

TEST(Volby, HodnotyVObouZapisech) {
    // Values may follow after a space or after "=", and decimals take a comma or a point. Several
    // sit on their limits: the seed is the largest 64-bit number, the clock the largest ten-digit
    // one, and the spread 2100 is exactly half of the lap 4200.
    const Volby volby =
        std::get<Volby>(rozeber({"--soubor=-", "--delka", "2,5", "--auta", "8", "--kolo=4200",
                                 "--rozptyl", "2100", "--vyjeti", "0.25", "--nadrz", "0",
                                 "--semeno", "18446744073709551615", "--hodiny", "9999999999"}));
    EXPECT_EQ(volby.cil, Cil::Soubor);
    EXPECT_EQ(volby.cesta, "-");
    EXPECT_EQ(volby.delkaSekund, 2.5);
    EXPECT_EQ(volby.auta.pocetAut, 8);
    EXPECT_EQ(volby.auta.stredKola, 4200);
    EXPECT_EQ(volby.auta.rozptyl, 2100);
    EXPECT_EQ(volby.auta.pravdepodobnostVyjeti, 0.25);
    EXPECT_EQ(volby.auta.kolNaNadrz, 0);
    EXPECT_EQ(volby.auta.semeno, UINT64_MAX);
    EXPECT_EQ(volby.pocatekHodin, 9'999'999'999);

    // The help option does not stop the parsing: the options given before it are still stored.
    const Volby scenar =
        std::get<Volby>(rozeber({"--scenar", "s.txt", "--zarizeni", "/dev/ttyUSB0", "-h"}));
    EXPECT_EQ(scenar.scenar, "s.txt");
    EXPECT_EQ(scenar.cil, Cil::Zarizeni);
    EXPECT_TRUE(scenar.napoveda);
}

TEST(Volby, PoruchyAPrujezdy) {
    using namespace std::chrono_literals;
    // A fault is written as start, then a colon and its length: "30:5" begins at 30 s and lasts 5
    // s. A unit restart without a length takes 2 s and noise without one the default count of
    // bytes, while an outage has no default, so "30" alone is refused below.
    const Volby volby =
        std::get<Volby>(rozeber({"--vypadek", "30:5", "--restart-jednotky=60", "--restart-jednotky",
                                 "90,5:1", "--sum", "20", "--sum", "21:7", "--prujezdy", "p.txt"}));
    const std::vector<Porucha> ocekavane = {
        {.druh = Porucha::Druh::vypadek, .kdy = 30s, .delka = 5s},
        {.druh = Porucha::Druh::restartJednotky, .kdy = 60s, .delka = 2s},
        {.druh = Porucha::Druh::restartJednotky, .kdy = 90500ms, .delka = 1s},
        {.druh = Porucha::Druh::sum, .kdy = 20s, .bajtu = VYCHOZI_DELKA_SUMU},
        {.druh = Porucha::Druh::sum, .kdy = 21s, .bajtu = 7},
    };
    // Faults are kept in the order of the command line; seradPoruchy puts them by time, which
    // brings the noise at 20 s to the front.
    EXPECT_EQ(volby.poruchy, ocekavane);
    EXPECT_EQ(volby.prujezdy, "p.txt");
    EXPECT_EQ(seradPoruchy(volby.poruchy).front().kdy, 20s);
    for (const auto& chybna : {"--vypadek=30", "--vypadek=30:0", "--vypadek=x:1",
                               "--restart-jednotky=-1", "--sum=5:0", "--sum=5:x"}) {
        const auto vysledek = rozeber({chybna});
        ASSERT_TRUE(std::holds_alternative<std::string>(vysledek)) << chybna;
        EXPECT_TRUE(std::get<std::string>(vysledek).find("neplatí: čekám") != std::string::npos)
            << std::get<std::string>(vysledek);
    }
}

TEST(Volby, ChybySCeskymPopisem) {
    struct Pripad {
        std::initializer_list<std::string_view> argumenty;
        std::string_view text;
    };
    // A short text here matches only the start of the message. "nan" has its own case because NaN
    // compares false with both bounds, so a check for "too small or too large" would let it
    // through. The spread 2501 fails against the default lap of 5000, whose half is 2500.
    // Repeating the same output option counts as choosing two outputs.
    const Pripad pripady[] = {
        {{"--rychle"}, "Neznámá volba „--rychle“."},
        {{"trat"}, "Nečekaný argument „trat“."},
        {{"--auta"}, "Volba --auta potřebuje hodnotu."},
        {{"--auta", "33"}, "Volba --auta: hodnota „33“ neplatí: čekám celé číslo od 0 do 32."},
        {{"--auta", "4x"}, "Volba --auta: hodnota „4x“ neplatí"},
        {{"--kolo", "999"}, "Volba --kolo: hodnota „999“ neplatí"},
        {{"--vyjeti", "1.5"}, "Volba --vyjeti: hodnota „1.5“ neplatí: čekám číslo od 0 do 1."},
        {{"--vyjeti", "nan"}, "Volba --vyjeti: hodnota „nan“ neplatí"},
        {{"--hodiny", "-1"}, "Volba --hodiny: hodnota „-1“ neplatí"},
        {{"--hodiny", "10000000000"}, "Volba --hodiny: hodnota „10000000000“ neplatí"},
        {{"--delka", "0"}, "Volba --delka: hodnota „0“ neplatí"},
        {{"--odkaz", ""}, "Volba --odkaz: cesta nesmí být prázdná."},
        {{"--rozptyl", "2501"}, "Volba --rozptyl: rozptyl smí být nejvýše polovina doby kola"},
        {{"--odkaz", "a", "--soubor", "b"}, "Zvolte nejvýše jeden výstup"},
        {{"--odkaz", "a", "--odkaz", "b"}, "Zvolte nejvýše jeden výstup"},
        {{"--scenar", "s", "--auta", "2"}, "Volbu --scenar nelze kombinovat"},
        {{"--demo-nastaveni", "d.ini"}, "Volba --demo-nastaveni potřebuje komunikační port"},
        {{"--demo-nastaveni", "d.ini", "--soubor", "-"}, "Volba --demo-nastaveni potřebuje"},
    };
    for (const Pripad& p : pripady) {
        const auto vysledek = rozeber(p.argumenty);
        ASSERT_TRUE(std::holds_alternative<std::string>(vysledek)) << p.text;
        EXPECT_TRUE(std::get<std::string>(vysledek).starts_with(p.text))
            << std::get<std::string>(vysledek);
    }
}

TEST(Volby, NapovedaJeCeskyAUvadiVsechnyVolby) {
    const std::string text = textNapovedy();
    EXPECT_TRUE(text.starts_with("Použití: vorlenta-simulator [VOLBY]"));
    // A new option has to be added to this list by hand, otherwise nothing notices that the help
    // leaves it out.
    for (const char* volba :
         {"--odkaz", "--zarizeni", "--soubor", "--delka", "--auta", "--kolo", "--rozptyl",
          "--vyjeti", "--nadrz", "--semeno", "--hodiny", "--scenar", "--demo-nastaveni",
          "--vypadek", "--restart-jednotky", "--sum", "--prujezdy", "--help"}) {
        EXPECT_NE(text.find(volba), std::string::npos) << volba;
    }
}

TEST(ScenarPruchodu, ChybyNaRadku) {
    struct Pripad {
        std::string_view text;
        std::string_view chyba;
    };
    const Pripad pripady[] = {
        {"1000 1 7", "řádek 1: chybí příznak"},
        {"# start\n\n1000 1 7 0\nx 1 7 0", "řádek 4: čas „x“ není celé číslo od 0 do 9999999999"},
        {"1000 33 7 0", "řádek 1: kanál „33“ není celé číslo od 1 do 32"},
        {"1000 0 7 0", "řádek 1: kanál „0“"},
        {"1000 1 10 0", "řádek 1: nádrž „10“ není celé číslo od 0 do 9"},
        {"1000 1 7 -1", "řádek 1: příznak „-1“"},
        {"1000 1 7 0 8", "řádek 1: nadbytečný text „8“"},
        {"10000000000 1 7 0", "řádek 1: čas „10000000000“"},
    };
    for (const Pripad& p : pripady) {
        std::istringstream text{std::string(p.text)};
        const auto vysledek = ScenarPruchodu::nacti(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(vysledek)) << p.text;
        EXPECT_TRUE(std::get<std::string>(vysledek).starts_with(p.chyba))
            << std::get<std::string>(vysledek);
    }
}

TEST(ScenarPruchodu, PoradiPodleCasu) {
    // The input mixes leading blanks, a tab, CR LF and a trailing comment, none of which may
    // matter. Two crossings share the time 3000: channel 2 was read first and must stay first, so
    // the ordering has to be stable.
    std::istringstream text(" 3000 2 7 0\r\n1000 1 6 3 # first\n\t3000 1 5 0\n2000 3 7 0\n");
    auto pruchody = std::get<std::vector<Pruchod>>(ScenarPruchodu::nacti(text));
    ASSERT_EQ(pruchody.size(), 4u);
    ScenarPruchodu scenar(std::move(pruchody));
    const std::vector<Pruchod> ocekavane = {
        {1000, 1, 6, 3}, {2000, 3, 7, 0}, {3000, 2, 7, 0}, {3000, 1, 5, 0}};
    for (const Pruchod& p : ocekavane) {
        // pristi only looks at the next crossing; posun moves on, and after the last one pristi is
        // empty.
        ASSERT_EQ(scenar.pristi(), p);
        scenar.posun();
    }
    EXPECT_FALSE(scenar.pristi());
}

TEST(DemoNastaveni, TovarniHodnotyCtyriZavodniciAPortVeWindows1250) {
    const auto soubor = std::filesystem::path(::testing::TempDir()) / "demo-nastaveni.ini";
    ASSERT_TRUE(zapisDemoNastaveni(soubor.string(), "/tmp/trat").zapsano());

    const std::string bajty = [&soubor] {
        std::ifstream vstup(soubor, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(vstup), {}};
    }();  // closed at once: Windows removes no open file
    // In Windows-1250 each accented letter is one byte, for example \xF8 for ř; UTF-8 would need
    // two and the search would fail.
    EXPECT_NE(bajty.find("Zavodnik1=Ji\xF8\xED Nov\xE1k\r\n"), std::string::npos);
    EXPECT_NE(bajty.find("KomunikacniPort=/tmp/trat\r\n"), std::string::npos);

    Nastaveni nastaveni;
    ASSERT_FALSE(nastaveni.NactiTextNastaveni(*ctiTextovySoubor(soubor.string())));
    for (int i = 0; i < POCET_NASTAVENI; ++i) {
        // Names take every second index from ZAVODNIK_1 on. The indexes between them hold other
        // settings, which must keep their factory values, so they are not excluded from the
        // comparison.
        const bool jmeno = i >= indexJmena(0) && i <= indexJmena(3) && (i - ZAVODNIK_1) % 2 == 0;
        if (!jmeno && i != KOMUNIKACNI_PORT) {
            EXPECT_EQ(nastaveni[i], tovarniNastaveni[static_cast<std::size_t>(i)]) << i;
        }
    }
    for (int radek = 0; radek < 4; ++radek) {
        EXPECT_EQ(nastaveni.jmeno(radek), DEMO_ZAVODNICI[static_cast<std::size_t>(radek)]);
    }
    EXPECT_EQ(nastaveni.jmeno(4), "");
    std::filesystem::remove(soubor);
    EXPECT_EQ(zapisDemoNastaveni("/nonexistent-folder/demo.ini", "COM1").chyba,
              std::generic_category().message(ENOENT));
}

}  // namespace
}  // namespace vorlenta::simulator
