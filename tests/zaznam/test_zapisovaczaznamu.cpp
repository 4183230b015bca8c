/*
 * Checks the log writer by comparing the file's bytes with the lines radekZaznamu builds for the
 * same events. The expected text comes from that same function, so the cases pin down when lines
 * land, in what order and after which failures, not how a line is formatted. They cover two
 * writers in turn on one file, a writer opened late, and failures to open or write.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "radekzaznamu.h"
#include "souborytestu.h"
#include "zapisovaczaznamu.h"

namespace vorlenta {
namespace {

std::string obsah(const std::string& cesta) {
    std::ifstream soubor(cesta, std::ios::binary);
    // A file that cannot be opened gives an empty string here, not an error.
    return {std::istreambuf_iterator<char>(soubor), {}};
}

TEST(ZapisovacZaznamu, KazdyRadekJeHnedVSouboruADalsiSpusteniPripisuje) {
    const std::string cesta = test::souborTestu("zaznam.jsonl");
    const Udalost start{.druh = DruhUdalosti::start, .t = 10};
    const Udalost cteni{.druh = DruhUdalosti::cteni, .t = 20, .data = "\r\n", .odpoved = false};
    const Udalost konec{.druh = DruhUdalosti::konec, .t = 30};
    {
        ZapisovacZaznamu zapisovac(cesta);
        ASSERT_TRUE(zapisovac.vPoradku()) << zapisovac.chyba();
        EXPECT_TRUE(zapisovac.zapis(start));
        // Read while the writer is still open: what a crash right now would leave behind.
        EXPECT_EQ(obsah(cesta), radekZaznamu(start, true));
        EXPECT_TRUE(zapisovac.zapis(cteni));
        EXPECT_EQ(obsah(cesta), radekZaznamu(start, true) + radekZaznamu(cteni));
    }
    // The block above has destroyed the first writer, so this one opens a file that already holds
    // two lines.
    ZapisovacZaznamu dalsi(cesta);
    EXPECT_TRUE(dalsi.zapis(konec));
    // Only the file's first line is built with true; konec is this writer's first record, yet it
    // is expected without it.
    EXPECT_EQ(obsah(cesta), radekZaznamu(start, true) + radekZaznamu(cteni) + radekZaznamu(konec));
}

// The program has its writer before the first start; the file comes with that start.
TEST(ZapisovacZaznamu, BezSouboruNicNezapiseAzDoOtevreni) {
    const std::string cesta = test::souborTestu("pozdeji.jsonl");
    const Udalost hodiny{.druh = DruhUdalosti::hodiny, .t = 5};
    const Udalost start{.druh = DruhUdalosti::start, .t = 10};
    ZapisovacZaznamu zapisovac;
    // Refused for want of a file, which is not an error: vPoradku() stays true.
    EXPECT_FALSE(zapisovac.zapis(hodiny));
    EXPECT_TRUE(zapisovac.vPoradku());
    EXPECT_FALSE(zapisovac.jeOtevreny());
    ASSERT_TRUE(zapisovac.otevri(cesta)) << zapisovac.chyba();
    EXPECT_FALSE(zapisovac.otevri(cesta));
    EXPECT_TRUE(zapisovac.zapis(start));
    // The earlier hodiny is dropped, not held back until the file opens.
    EXPECT_EQ(obsah(cesta), radekZaznamu(start, true));

    ZapisovacZaznamu bezSlozky;
    EXPECT_FALSE(bezSlozky.otevri(test::souborTestu("chybi") + "/zaznam.jsonl"));
    EXPECT_FALSE(bezSlozky.vPoradku());
    EXPECT_FALSE(bezSlozky.zapis(start));
}

TEST(ZapisovacZaznamu, SelhaniSeOhlasiAZaznamSeUzNeprodluzuje) {
    const std::string bezSlozky = test::souborTestu("chybi") + "/zaznam.jsonl";
    ZapisovacZaznamu nelzeOtevrit(bezSlozky);
    EXPECT_FALSE(nelzeOtevrit.vPoradku());
    EXPECT_FALSE(nelzeOtevrit.zapis({.druh = DruhUdalosti::start}));
    EXPECT_TRUE(
        nelzeOtevrit.chyba().starts_with("Záznam závodu \"" + bezSlozky + "\" nelze otevřít ("))
        << nelzeOtevrit.chyba();

    if (!std::ifstream("/dev/full")) {
        GTEST_SKIP() << "/dev/full chybí";
    }
    ZapisovacZaznamu plnyDisk("/dev/full");
    // Opening /dev/full succeeds; only writing to it fails, with no space left.
    ASSERT_TRUE(plnyDisk.vPoradku()) << plnyDisk.chyba();
    EXPECT_FALSE(plnyDisk.zapis({.druh = DruhUdalosti::start}));
    EXPECT_TRUE(plnyDisk.chyba().starts_with("Záznam závodu \"/dev/full\" nelze zapsat ("))
        << plnyDisk.chyba();
    EXPECT_TRUE(
        plnyDisk.chyba().ends_with("). Závod běží dál, ale od této chvíle se nezaznamenává."));
    EXPECT_FALSE(plnyDisk.zapis({.druh = DruhUdalosti::konec}));
}

}  // namespace
}  // namespace vorlenta
