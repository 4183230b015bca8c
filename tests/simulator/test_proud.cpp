#include <gtest/gtest.h>

#include <sstream>

#include "proudvtestu.h"
#include "scenarpruchodu.h"
#include "simulovanaauta.h"
#include "takt.h"

namespace vorlenta::simulator {
namespace {

using test::dekodujProud;
using test::doCasu;
using test::PruchodyKanalu;
using test::vysilej;

// Blocks as a continuous read cut at odd places, and as the program's polls: one block every
// 350 ms (2016 bytes of the line).
struct Rez {
    std::size_t od;
    std::size_t krok;
};
constexpr Rez kRezy[] = {{0, DELKA_CTENI},  {1, DELKA_CTENI},   {18, DELKA_CTENI},
                         {19, DELKA_CTENI}, {333, DELKA_CTENI}, {635, DELKA_CTENI},
                         {0, 2016},         {1000, 2016}};

TEST(ZaznamJednotky, Format) {
    EXPECT_EQ(zakodujZaznam(1, {12345, 7, 0}), "01700000000012345\r\n");
    EXPECT_EQ(zakodujZaznam(32, {9'999'999'999, 0, 3}), "32030009999999999\r\n");
    EXPECT_EQ(zakodujZaznam(5, {}), "05000000000000000\r\n");
    // The clock runs on past the ten digits of the field.
    EXPECT_EQ(zakodujZaznam(9, {ROZSAH_CASU + 42, 1, 3}), "09130000000000042\r\n");
}

TEST(ProudZaznamu, PrujezdSeUkazeOdSvehoCasu) {
    ProudZaznamu proud(std::make_unique<ScenarPruchodu>(std::vector<Pruchod>{{1000, 2, 5, 3}}));
    EXPECT_EQ(proud.dalsiZaznam(999), zakodujZaznam(1, {}));
    EXPECT_EQ(proud.dalsiZaznam(999), zakodujZaznam(2, {}));
    for (int kanal = 3; kanal <= 32; ++kanal) {
        proud.dalsiZaznam(1000);
    }
    EXPECT_EQ(proud.dalsiZaznam(1000), zakodujZaznam(1, {}));
    EXPECT_EQ(proud.dalsiZaznam(1000), "02530000000001000\r\n");
}

const char* const kScenar = R"(# time channel tank status
1200 1 7 0
1500 2 7 0
1500 32 6 0   # the last channel
4700 1 7 3
5100 2 6 0
5300 1 6 0    # a lap of 600 ms
9000 2 1 3
9100 1 0 0
300000 1 7 0
)";

std::vector<Pruchod> scenar() {
    std::istringstream text(kScenar);
    return std::get<std::vector<Pruchod>>(ScenarPruchodu::nacti(text));
}

TEST(ProudZaznamu, ScenarSePrehrajePresne) {
    // From a clock at 0, and from a clock near the end of the 32-bit range the program reads.
    for (const std::int64_t pocatek : {std::int64_t{0}, std::int64_t{2'147'000'000}}) {
        std::vector<Pruchod> pruchody = scenar();
        ASSERT_EQ(pruchody.size(), 9u);
        PruchodyKanalu ocekavane;
        for (Pruchod& p : pruchody) {
            p.cas += pocatek;
            ocekavane[p.kanal].push_back(p);
        }
        const std::string proud =
            vysilej(std::make_unique<ScenarPruchodu>(pruchody), 301.0, pocatek);
        for (const Rez& rez : kRezy) {
            EXPECT_EQ(dekodujProud(proud, rez.od, rez.krok), ocekavane)
                << pocatek << " from " << rez.od << " every " << rez.krok;
        }
    }
}

TEST(ProudZaznamu, PrujezdPrvniVZaznamuOdeslanemPoNem) {
    const std::string proud = vysilej(std::make_unique<ScenarPruchodu>(scenar()), 10.0);
    const Takt takt;
    for (const Pruchod& p : scenar()) {
        if (p.cas > 10'000) {
            continue;
        }
        const std::string hledany = zakodujZaznam(p.kanal, {p.cas, p.nadrz, p.priznak});
        const std::size_t kde = proud.find(hledany);
        ASSERT_NE(kde, std::string::npos) << hledany;
        ASSERT_EQ(kde % DELKA_ZAZNAMU_NA_LINCE, 0u);
        // Sent at the first turn of its channel after the crossing: within one round of 32.
        const std::int64_t odeslan = takt.msBajtu(kde);
        EXPECT_GE(odeslan, p.cas);
        EXPECT_LE(odeslan, p.cas + takt.msBajtu(32 * DELKA_ZAZNAMU_NA_LINCE) + 1);
    }
}

TEST(ProudZaznamu, KanalyPoPoraduANepouziteSCasemNula) {
    ParametryAut parametry;
    parametry.pocetAut = 6;
    const std::string proud = vysilej(std::make_unique<SimulovanaAuta>(parametry, 0), 30.0);
    ASSERT_EQ(proud.size() % DELKA_ZAZNAMU_NA_LINCE, 0u);
    for (std::size_t i = 0; i < proud.size() / DELKA_ZAZNAMU_NA_LINCE; ++i) {
        const std::string_view zaznam = std::string_view(proud).substr(i * 19, 19);
        const int kanal = static_cast<int>(i % 32) + 1;
        ASSERT_EQ(zaznam.substr(0, 2), zakodujZaznam(kanal, {}).substr(0, 2)) << i;
        ASSERT_TRUE(zaznam.ends_with("\r\n"));
        if (kanal > 6) {
            ASSERT_EQ(zaznam, zakodujZaznam(kanal, {}));
        }
    }
}

// A seeded field of cars: what the program decodes is the cars' laps, lap after lap.
class SimulovanyZavod : public ::testing::Test {
  protected:
    static constexpr double kSekund = 240.0;
    static constexpr std::int64_t kPocatek = 50'000;

    SimulovanyZavod() {
        parametry_.pocetAut = 5;
        parametry_.stredKola = 4000;
        parametry_.rozptyl = 500;
        parametry_.pravdepodobnostVyjeti = 0.15;
        parametry_.kolNaNadrz = 12;
        parametry_.semeno = 42;
    }

    std::string proud() const {
        return vysilej(std::make_unique<SimulovanaAuta>(parametry_, kPocatek), kSekund, kPocatek);
    }

    // The cars' crossings straight from the model, up to a time.
    PruchodyKanalu pruchodyAut(std::int64_t doCasu) const {
        SimulovanaAuta auta(parametry_, kPocatek);
        PruchodyKanalu pruchody;
        for (auto p = auta.pristi(); p && p->cas <= doCasu; auta.posun(), p = auta.pristi()) {
            pruchody[p->kanal].push_back(*p);
        }
        return pruchody;
    }

    ParametryAut parametry_;
};

TEST_F(SimulovanyZavod, DekodujeSeNaKolaAut) {
    const std::string bajty = proud();
    // Crossings of the last half second may not have reached the line yet.
    const std::int64_t hranice = kPocatek + static_cast<std::int64_t>(kSekund * 1000) - 500;
    const PruchodyKanalu ocekavane = pruchodyAut(hranice);
    ASSERT_EQ(ocekavane.size(), 5u);
    for (const Rez& rez : kRezy) {
        EXPECT_EQ(doCasu(dekodujProud(bajty, rez.od, rez.krok), hranice), ocekavane)
            << "from " << rez.od << " every " << rez.krok;
    }
}

TEST_F(SimulovanyZavod, KolaVyjetiANadrzeVDekodovanychZaznamech) {
    const PruchodyKanalu pruchody = dekodujProud(proud(), 7, DELKA_CTENI);
    int vyjeti = 0;
    int nadrzJedna = 0;
    int tankovani = 0;
    for (const auto& [kanal, seznam] : pruchody) {
        ASSERT_GE(seznam.size(), 50u) << kanal;
        EXPECT_GE(seznam.front().cas, kPocatek);
        EXPECT_LE(seznam.front().cas, kPocatek + 4000 + 250);
        for (std::size_t i = 1; i < seznam.size(); ++i) {
            const std::int64_t kolo = seznam[i].cas - seznam[i - 1].cas;
            const bool boxy = seznam[i - 1].nadrz == 0;
            const bool vyjel = seznam[i].priznak == 3;
            vyjeti += vyjel ? 1 : 0;
            nadrzJedna += seznam[i].nadrz == 1 ? 1 : 0;
            tankovani += boxy ? 1 : 0;
            EXPECT_TRUE(boxy ? seznam[i].nadrz == 7 : seznam[i].nadrz <= seznam[i - 1].nadrz);
            if (!boxy && !vyjel) {
                EXPECT_GE(kolo, 3500) << kanal << " lap " << i;
                EXPECT_LE(kolo, 4500) << kanal << " lap " << i;
            } else {
                EXPECT_GE(kolo, 3500 + 1500) << kanal << " lap " << i;
            }
        }
    }
    EXPECT_GT(vyjeti, 10);
    EXPECT_GT(nadrzJedna, 5);
    EXPECT_GT(tankovani, 5);
}

TEST_F(SimulovanyZavod, StejneSemenoStejneBajty) {
    const std::string prvni = proud();
    EXPECT_EQ(proud(), prvni);
    parametry_.semeno = 43;
    EXPECT_NE(proud(), prvni);
}

TEST(Vysilac, CasovaneVysilaniNikdyNepredbehneLinku) {
    ParametryAut parametry;
    ProudZaznamu proud(std::make_unique<SimulovanaAuta>(parametry, 0));
    test::RetezcovyVystup vystup;
    const RezimVysilani rezim{true, std::chrono::milliseconds(300), 0};
    Vysilac vysilac(proud, vystup, rezim);
    const volatile std::sig_atomic_t konec = 0;
    const auto zacatek = std::chrono::steady_clock::now();
    EXPECT_EQ(vysilac.vysilej(konec), VysledekZapisu::Zapsano);
    const auto trvalo = std::chrono::steady_clock::now() - zacatek;
    // 0.3 s of the line are 1728 bytes: 91 records, the last one leaving at 0.297 s.
    EXPECT_EQ(vystup.bajty.size(), 91u * DELKA_ZAZNAMU_NA_LINCE);
    EXPECT_GE(trvalo, std::chrono::milliseconds(296));
}

// A unit switched off and on: crossings while it is off go unseen, then every channel reads 0
// until its car crosses again, on a clock that started at the power-on.
TEST(ProudZaznamu, RestartJednotkyNulyAHodinyOdNuly) {
    ProudZaznamu proud(std::make_unique<ScenarPruchodu>(
        std::vector<Pruchod>{{1000, 1, 7, 0}, {3000, 1, 6, 0}, {6000, 1, 5, 3}, {6100, 2, 7, 0}}));
    std::vector<std::tuple<std::int64_t, StavKanalu, bool>> odeslane;
    proud.sledujOdeslane([&odeslane](const OdeslanyPruchod& p) {
        odeslane.emplace_back(p.cas, p.zaznam, p.kratce);
        EXPECT_EQ(p.kanal, p.cas == 6100 ? 2 : 1);
    });
    EXPECT_EQ(proud.dalsiZaznam(1500), zakodujZaznam(1, {1000, 7, 0}));
    proud.restartJednotky(4000);
    for (int kanal = 2; kanal <= 32; ++kanal) {
        proud.dalsiZaznam(4000);
    }
    EXPECT_EQ(proud.dalsiZaznam(5000), zakodujZaznam(1, {0, 6, 0}));
    for (int kanal = 2; kanal <= 32; ++kanal) {
        proud.dalsiZaznam(6200);
    }
    EXPECT_EQ(proud.dalsiZaznam(6200), zakodujZaznam(1, {2000, 5, 3}));
    // The crossing at 1000 was on the line for a moment only before the unit went off.
    const std::vector<std::tuple<std::int64_t, StavKanalu, bool>> ocekavane = {
        {1000, {1000, 7, 0}, false},
        {1000, {1000, 7, 0}, true},
        {6100, {2100, 7, 0}, false},
        {6000, {2000, 5, 3}, false}};
    EXPECT_EQ(odeslane, ocekavane);
    EXPECT_EQ(radekPrujezdu({1000, 1, {1000, 7, 0}, true}), "# kratce 1000 1 1000\n");
    EXPECT_EQ(radekPrujezdu({6000, 1, {2000, 5, 3}}), "6000 1 2000 5 3\n");
}

// The unit's bytes with faults, at 57 600 Bd without pacing.
std::string sPoruchami(std::vector<Porucha> poruchy, double sekund) {
    ProudZaznamu proud(std::make_unique<ScenarPruchodu>(scenar()));
    test::RetezcovyVystup vystup;
    RezimVysilani rezim{
        false,
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(sekund)),
        0, std::move(poruchy)};
    Vysilac vysilac(proud, vystup, rezim);
    const volatile std::sig_atomic_t konec = 0;
    EXPECT_EQ(vysilac.vysilej(konec), VysledekZapisu::Zapsano);
    return vystup.bajty;
}

TEST(Vysilac, PoruchyTichoNulyASum) {
    using namespace std::chrono_literals;
    const std::string bezPoruch = sPoruchami({}, 10.0);
    // A silence of 2 s leaves 8 s of bytes: 8 × 5760 bytes in whole records.
    const std::string vypadek =
        sPoruchami({{.druh = Porucha::Druh::vypadek, .kdy = 1s, .delka = 2s}}, 10.0);
    EXPECT_EQ(vypadek.size(), (8u * 5760 + 18) / 19 * 19);
    EXPECT_EQ(vypadek.substr(0, 5776), bezPoruch.substr(0, 5776));

    // The unit off from 5 s to 7 s: after it, the program reads zeros, then the new clock.
    const std::string restart =
        sPoruchami({{.druh = Porucha::Druh::restartJednotky, .kdy = 5s, .delka = 2s}}, 40.0);
    std::array<Zaznam, POCET_KANALU> zaznamy{};
    std::string prijataData;
    const std::size_t poRestartu = (5u * 5760 + 18) / 19 * 19;
    dekodujBlok(std::string_view(restart).substr(poRestartu - 19, DELKA_CTENI), zaznamy,
                prijataData);
    for (const Zaznam& z : zaznamy) {
        EXPECT_EQ(z.CasPruchodu, 1);  // stored 0
    }
    PruchodyKanalu ocekavane;
    for (Pruchod p : scenar()) {
        if (p.cas > 7000 && p.cas <= 35000) {
            p.cas -= 7000;
            ocekavane[p.kanal].push_back(p);
        }
    }
    EXPECT_EQ(doCasu(dekodujProud(restart.substr(poRestartu), 0, DELKA_CTENI), 28000), ocekavane);

    // A burst replaces 40 bytes from the first record at or after 1 s and nothing else.
    const std::string sum =
        sPoruchami({{.druh = Porucha::Druh::sum, .kdy = 1s, .bajtu = 40}}, 10.0);
    ASSERT_EQ(sum.size(), bezPoruch.size());
    const std::size_t od = (5760 + 18) / 19 * 19;
    EXPECT_EQ(sum.substr(0, od), bezPoruch.substr(0, od));
    EXPECT_NE(sum.substr(od, 40), bezPoruch.substr(od, 40));
    EXPECT_EQ(sum.substr(od + 40), bezPoruch.substr(od + 40));
}

}  // namespace
}  // namespace vorlenta::simulator
