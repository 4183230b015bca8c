#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ctenizaznamu.h"
#include "prehravani.h"
#include "proudvtestu.h"
#include "scenar.h"
#include "simulovanaauta.h"
#include "souborytestu.h"
#include "zaznamenavanyzavod.h"
#include "zaznamovyhost.h"

namespace vorlenta {
namespace {

using namespace std::chrono_literals;
using simulator::Porucha;

// Eight cars on 2-second laps for ten minutes of line time with a unit restart and a pulled
// cable, polled as the program polls (636 bytes every 350 ms of line), logged, replayed, and
// compared with the crossings the simulated unit sent: every lap counted once, and the lap
// across the restart without a time.
TEST(DlouhyZavod, KazdyOdeslanyPrujezdJeKolem) {
    simulator::ParametryAut auta;
    auta.pocetAut = 8;
    auta.stredKola = 2000;
    auta.rozptyl = 200;
    auta.semeno = 12;
    simulator::ProudZaznamu proud(std::make_unique<simulator::SimulovanaAuta>(auta, 0));
    std::string prujezdy;
    proud.sledujOdeslane(
        [&prujezdy](const simulator::OdeslanyPruchod& p) { prujezdy += radekPrujezdu(p); });
    simulator::test::RetezcovyVystup linka;
    const simulator::RezimVysilani rezim{
        false,
        600s,
        0,
        {{.druh = Porucha::Druh::restartJednotky, .kdy = 250s, .delka = 2s},
         {.druh = Porucha::Druh::vypadek, .kdy = 400s, .delka = 3s}}};
    simulator::Vysilac vysilac(proud, linka, rezim);
    const volatile std::sig_atomic_t konec = 0;
    ASSERT_EQ(vysilac.vysilej(konec), simulator::VysledekZapisu::Zapsano);

    std::map<int, std::string> jmena;
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        jmena[indexJmena(r)] = "Jezdec " + std::to_string(r + 1);
    }
    jmena[POCET_KOL] = "100000";
    const Nastaveni nastaveni = test::nastaveniScenare(jmena);
    const std::string cesta = test::souborTestu("zaznam.jsonl");
    {
        test::ZaznamovyHost host;
        ZapisovacZaznamu zapisovac(cesta);
        ZaznamenavanyZavod zavod(host, nastaveni, zapisovac);
        zavod.nastaveni(0);
        std::int64_t t = 0;
        for (std::size_t od = 0; od + DELKA_CTENI <= linka.bajty.size(); od += 2016, t += 350) {
            zavod.cteni(t, std::string_view(linka.bajty).substr(od, DELKA_CTENI));
            if (od == 0) {
                zavod.start(t);
            }
        }
        zavod.konec(t);
        ASSERT_TRUE(zapisovac.vPoradku()) << zapisovac.chyba();
    }
    const std::string souborPrujezdu = test::souborTestu("prujezdy.txt");
    std::ofstream(souborPrujezdu) << "# cas kanal cas_jednotky nadrz priznak\n" << prujezdy;

    std::ifstream zaznam(cesta, std::ios::binary);
    std::ostringstream vystup, chyby;
    EXPECT_EQ(prehraj({.zaznam = cesta, .porovnej = souborPrujezdu}, zaznam, vystup, chyby),
              PREHRANO)
        << vystup.str() << chyby.str();
    const std::string text = vystup.str();
    const std::string celkem = text.substr(text.rfind("celkem: "));
    EXPECT_TRUE(celkem.find(", ztraceno 0, navíc 0, bez času 8, ") != std::string::npos) << celkem;
    // Some 600 s / 2 s laps for each of the 8 cars, less silences, deslots and pit stops.
    const auto odeslano = std::stol(celkem.substr(celkem.find("odesláno ") + 10));
    EXPECT_GT(odeslano, 8 * 240);
}

}  // namespace
}  // namespace vorlenta
