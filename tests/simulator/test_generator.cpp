#include <gtest/gtest.h>

#include <cmath>

#include "generator.h"
#include "takt.h"

namespace vorlenta::simulator {
namespace {

// Recorded runs and test scripts rely on a seed giving the same race on every machine and
// with every standard library; these values were taken once and must never change.
TEST(Generator, StejneSemenoDavaVsudeStejnaCisla) {
    Generator generator(1, 3);
    EXPECT_EQ(generator.rovnomerne(), 0.44380003394425005);
    // Logarithm and cosine may differ in the last bit between C libraries.
    EXPECT_NEAR(generator.normalni(5000.0, 200.0), 5250.6646142282489, 1e-9);

    Generator jiny(2, 3);
    Generator jinyProud(1, 4);
    const double prvni = Generator(1, 3).rovnomerne();
    EXPECT_NE(jiny.rovnomerne(), prvni);
    EXPECT_NE(jinyProud.rovnomerne(), prvni);
}

TEST(Generator, Rozdeleni) {
    Generator generator(7);
    constexpr int kPocet = 200'000;
    double soucet = 0.0;
    double ctverce = 0.0;
    int nastalo = 0;
    for (int i = 0; i < kPocet; ++i) {
        const double u = generator.rovnomerne(-2.0, 3.0);
        ASSERT_GE(u, -2.0);
        ASSERT_LT(u, 3.0);
        const double z = generator.normalni(10.0, 2.0);
        soucet += z;
        ctverce += (z - 10.0) * (z - 10.0);
        nastalo += generator.nastane(0.25) ? 1 : 0;
    }
    EXPECT_NEAR(soucet / kPocet, 10.0, 0.02);
    EXPECT_NEAR(std::sqrt(ctverce / kPocet), 2.0, 0.02);
    EXPECT_NEAR(static_cast<double>(nastalo) / kPocet, 0.25, 0.005);
    EXPECT_FALSE(generator.nastane(0.0));
    EXPECT_TRUE(generator.nastane(1.0));
}

TEST(Takt, CasBajtuBezNahromadeneOdchylky) {
    Takt takt;
    EXPECT_EQ(takt.casBajtu(5760), std::chrono::seconds(1));
    EXPECT_EQ(takt.msBajtu(19), 3);  // one record: 3.299 ms
    EXPECT_EQ(takt.msBajtu(5760ULL * 3600 * 24 * 365), 1000LL * 3600 * 24 * 365);
    EXPECT_EQ(takt.casBajtu(5761) - takt.casBajtu(5760), std::chrono::nanoseconds(173611));
}

TEST(Takt, ZpozdeniPresLimitSePreskoci) {
    using std::chrono::milliseconds;
    Takt takt;
    const auto terminBajtu = takt.casBajtu(57600);  // 10 s
    takt.dohon(57600, terminBajtu + milliseconds(150));
    EXPECT_EQ(takt.casBajtu(57600), terminBajtu);  // caught up by sending without waiting
    takt.dohon(57600, terminBajtu + milliseconds(900));
    EXPECT_EQ(takt.casBajtu(57600), terminBajtu + milliseconds(900));
    EXPECT_EQ(takt.casBajtu(57600 + 5760), terminBajtu + milliseconds(1900));
}

}  // namespace
}  // namespace vorlenta::simulator
