// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict of the long-race script: the laps a replayed race counted against hand-made
// crossings files of the simulated unit.

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "hlaseni.h"
#include "porovnanikol.h"

namespace vorlenta {
namespace {

// What the replay saw of one channel at one event: its start crossing, or a counted lap with
// the unit time of its crossing (and with or without a lap time).
struct Krok {
    int kanal = 1;
    std::int32_t casJednotky = 0;
    enum Druh { start, kolo, koloBezCasu } druh = kolo;
};

// Plays the steps into the comparator as the replay does: the table and the channel state
// after each event.
PorovnaniKol porovnani(const std::vector<Krok>& kroky) {
    PorovnaniKol vysledek;
    StavZavodu stav;
    std::array<int, POCET_ZAVODNIKU> pocetKol{};
    for (const Krok& k : kroky) {
        const auto r = static_cast<std::size_t>(k.kanal - 1);
        stav.PosledniCasKanalu[r] = k.casJednotky;
        if (k.druh == Krok::start) {
            stav.PriznakyKanalu[r].Odstartovan = true;
        } else {
            stav.TabulkaVysledku[r][SLOUPEC_KOLA] = std::to_string(++pocetKol[r]);
            stav.TabulkaVysledku[r][SLOUPEC_POSLEDNI_KOLO] =
                k.druh == Krok::koloBezCasu ? hlaseni::NEZNAMA_HODNOTA : "0:02:000";
        }
        vysledek.poUdalosti(stav);
    }
    return vysledek;
}

struct Pripad {
    const char* popis;
    std::vector<Krok> kroky;
    std::string prujezdy;  // the simulator's --prujezdy file
    PorovnaniKol::Vysledek ocekavany;
    std::string vypis;  // the line of channel 1
};

// A car of channel 1 on 2-second laps from its start crossing at unit time 1000, sent until
// unit time 15000, so that the laps up to 11000 lie before the last 3 seconds of the file.
std::string prujezdy(const std::vector<std::int32_t>& casy, const std::string& navic = "") {
    std::string text = "# cas kanal cas_jednotky nadrz priznak\n";
    for (const std::int32_t cas : casy) {
        text += std::to_string(cas) + " 1 " + std::to_string(cas) + " 7 0\n";
    }
    return text + navic;
}

const std::vector<std::int32_t> kVsechny = {1000, 3000, 5000, 7000, 9000, 11000, 13000, 15000};

std::vector<Krok> kola(const std::vector<std::int32_t>& casy) {
    std::vector<Krok> kroky{{1, 1000, Krok::start}};
    for (const std::int32_t cas : casy) {
        kroky.push_back({1, cas, Krok::kolo});
    }
    return kroky;
}

// Each case's steps and crossings through the comparator: the line it prints for channel 1
// and its totals.
void over(const std::vector<Pripad>& pripady) {
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        PorovnaniKol srovnani = porovnani(p.kroky);
        std::istringstream text(p.prujezdy);
        std::string chyba;
        ASSERT_TRUE(srovnani.ctiOdeslane(text, chyba)) << chyba;
        std::ostringstream vypis;
        const PorovnaniKol::Vysledek v = srovnani.porovnej(vypis);
        EXPECT_EQ(vypis.str(), p.vypis + "\n");
        EXPECT_EQ(v.odeslano, p.ocekavany.odeslano);
        EXPECT_EQ(v.zapocteno, p.ocekavany.zapocteno);
        EXPECT_EQ(v.ztraceno, p.ocekavany.ztraceno);
        EXPECT_EQ(v.navic, p.ocekavany.navic);
        EXPECT_EQ(v.bezCasu, p.ocekavany.bezCasu);
        EXPECT_EQ(v.neovereno, p.ocekavany.neovereno);
    }
}

TEST(PorovnaniKol, ZtraceneNaviceANeoverene) {
    const std::vector<Pripad> pripady = {
        {"every lap counted",
         kola({3000, 5000, 7000, 9000, 11000, 13000, 15000}),
         prujezdy(kVsechny),
         {.odeslano = 7, .zapocteno = 7},
         "kanál 1: odesláno 7, započteno 7, ztraceno 0, navíc 0, bez času 0, neověřeno 0"},
        {"a lost lap",
         kola({3000, 7000, 9000, 11000, 13000, 15000}),
         prujezdy(kVsechny),
         {.odeslano = 7, .zapocteno = 6, .ztraceno = 1},
         "kanál 1: odesláno 7, započteno 6, ztraceno 1, navíc 0, bez času 0, neověřeno 0"},
        {"an extra lap",
         kola({3000, 5000, 6000, 7000, 9000, 11000, 13000, 15000}),
         prujezdy(kVsechny),
         {.odeslano = 7, .zapocteno = 8, .navic = 1},
         "kanál 1: odesláno 7, započteno 8, ztraceno 0, navíc 1, bez času 0, neověřeno 0"},
        {"the last 3 seconds are not expected",
         kola({3000, 5000, 7000, 9000, 11000}),
         prujezdy(kVsechny),
         {.odeslano = 5, .zapocteno = 5, .neovereno = 2},
         "kanál 1: odesláno 5, započteno 5, ztraceno 0, navíc 0, bez času 0, neověřeno 2"},
        {"a lap missing before the last 3 seconds is lost",
         kola({3000, 5000, 7000, 9000}),
         prujezdy(kVsechny),
         {.odeslano = 5, .zapocteno = 4, .ztraceno = 1, .neovereno = 2},
         "kanál 1: odesláno 5, započteno 4, ztraceno 1, navíc 0, bez času 0, neověřeno 2"},
        {"crossings before the start: the laps run from the last of them",
         {{1, 1000, Krok::start},
          {1, 3000, Krok::start},
          {1, 5000, Krok::start},
          {1, 7000, Krok::kolo},
          {1, 9000, Krok::kolo},
          {1, 11000, Krok::kolo}},
         prujezdy(kVsechny),
         {.odeslano = 3, .zapocteno = 3, .neovereno = 2},
         "kanál 1: odesláno 3, započteno 3, ztraceno 0, navíc 0, bez času 0, neověřeno 2"},
        {"no start crossing: every lap is extra",
         {{1, 3000, Krok::kolo}, {1, 5000, Krok::kolo}},
         prujezdy(kVsechny),
         {.odeslano = 0, .zapocteno = 2, .navic = 2},
         "kanál 1: odesláno 0, započteno 2, ztraceno 0, navíc 2, bez času 0, neověřeno 0"},
    };
    over(pripady);
}

// The unit switched off and on at 6000 of its first clock: the crossing at 5000 was on the
// line too briefly before it went off ("# kratce"), the unit's clock starts again from 0 at
// 8000, and the first lap after it has no time.
TEST(PorovnaniKol, RestartJednotkyAJehoOkno) {
    const std::string poRestartu =
        "# kratce 5000 1\n"
        "9000 1 1000 7 0\n"
        "11000 1 3000 7 0\n"
        "13000 1 5000 7 0\n"
        "15000 1 7000 7 0\n"
        "17000 1 9000 7 0\n"
        "19000 1 11000 7 0\n";
    const std::string text = prujezdy({1000, 3000, 5000}, poRestartu);
    const std::vector<Krok> spravne = {{1, 1000, Krok::start},       {1, 3000, Krok::kolo},
                                       {1, 1000, Krok::koloBezCasu}, {1, 3000, Krok::kolo},
                                       {1, 5000, Krok::kolo},        {1, 7000, Krok::kolo},
                                       {1, 9000, Krok::kolo},        {1, 11000, Krok::kolo}};
    const std::vector<Pripad> pripady = {
        {"the short crossing is unverified, the lap across the restart has no time",
         spravne,
         text,
         {.odeslano = 7, .zapocteno = 7, .neovereno = 1, .bezCasu = 1},
         "kanál 1: odesláno 7, započteno 7, ztraceno 0, navíc 0, bez času 1, neověřeno 1"},
        {"the same crossing not marked short is lost",
         spravne,
         prujezdy({1000, 3000, 5000}, poRestartu.substr(poRestartu.find('\n') + 1)),
         {.odeslano = 8, .zapocteno = 7, .ztraceno = 1, .bezCasu = 1},
         "kanál 1: odesláno 8, započteno 7, ztraceno 1, navíc 0, bez času 1, neověřeno 0"},
        {"a lap after the restart lost",
         {{1, 1000, Krok::start},
          {1, 3000, Krok::kolo},
          {1, 1000, Krok::koloBezCasu},
          {1, 5000, Krok::kolo},
          {1, 7000, Krok::kolo},
          {1, 9000, Krok::kolo},
          {1, 11000, Krok::kolo}},
         text,
         {.odeslano = 7, .zapocteno = 6, .ztraceno = 1, .neovereno = 1, .bezCasu = 1},
         "kanál 1: odesláno 7, započteno 6, ztraceno 1, navíc 0, bez času 1, neověřeno 1"},
    };
    over(pripady);
}

TEST(PorovnaniKol, NecitelnyRadekSouboru) {
    PorovnaniKol srovnani;
    std::istringstream text("# hlavicka\n1000 1 1000 7 0\nnesmysl\n");
    std::string chyba;
    EXPECT_FALSE(srovnani.ctiOdeslane(text, chyba));
    EXPECT_EQ(chyba, "Řádek 3 souboru průjezdů nelze přečíst.");
}

}  // namespace
}  // namespace vorlenta
