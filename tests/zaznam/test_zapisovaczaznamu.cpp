#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include "radekzaznamu.h"
#include "souborytestu.h"
#include "vystupvtestu.h"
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

// A file that cannot be opened ends the log at once; a full disk keeps the lines waiting, and
// says so.
TEST(ZapisovacZaznamu, SelhaniSeOhlasi) {
    const std::string bezSlozky = test::souborTestu("chybi") + "/zaznam.jsonl";
    ZapisovacZaznamu nelzeOtevrit(bezSlozky);
    EXPECT_FALSE(nelzeOtevrit.vPoradku());
    EXPECT_EQ(nelzeOtevrit.stav(), ZapisovacZaznamu::Stav::ukoncen);
    EXPECT_FALSE(nelzeOtevrit.zapis({.druh = DruhUdalosti::start}));
    EXPECT_TRUE(
        nelzeOtevrit.chyba().starts_with("Záznam závodu \"" + bezSlozky + "\" nelze otevřít ("))
        << nelzeOtevrit.chyba();
    EXPECT_TRUE(
        nelzeOtevrit.chyba().ends_with("). Závod běží dál, ale od této chvíle se nezaznamenává."));

    if (!std::ifstream("/dev/full")) {
        GTEST_SKIP() << "/dev/full chybí";
    }
    ZapisovacZaznamu plnyDisk("/dev/full");
    ASSERT_TRUE(plnyDisk.vPoradku()) << plnyDisk.chyba();
    EXPECT_FALSE(plnyDisk.zapis({.druh = DruhUdalosti::start}));
    EXPECT_EQ(plnyDisk.stav(), ZapisovacZaznamu::Stav::ceka);
    EXPECT_TRUE(plnyDisk.chyba().starts_with("Záznam závodu \"/dev/full\" nelze zapsat ("))
        << plnyDisk.chyba();
    EXPECT_TRUE(
        plnyDisk.chyba().ends_with("). Závod běží dál; co se nezapsalo, drží program v paměti a "
                                   "zapíše to, jakmile to půjde."));
    const std::size_t ceka = plnyDisk.cekajicichBajtu();
    EXPECT_FALSE(plnyDisk.zapis({.druh = DruhUdalosti::konec}));
    EXPECT_GT(plnyDisk.cekajicichBajtu(), ceka);
}

// The disk fills up for three inputs, then takes a line in part, then everything: no line is
// lost, the order is kept, the first line carries the version, and the writer is in order again.
TEST(ZapisovacZaznamu, SelhanyZapisSeZopakujeSDalsimVstupem) {
    auto vystup = std::make_unique<test::VystupVTestu>();
    test::VystupVTestu& v = *vystup;
    ZapisovacZaznamu zapisovac(std::move(vystup), "zavod.jsonl", true);
    std::vector<Udalost> udalosti;
    for (int i = 0; i < 6; ++i) {
        udalosti.push_back({.druh = DruhUdalosti::hodiny, .t = 100 * i});
    }
    v.selze = 3;
    EXPECT_FALSE(zapisovac.zapis(udalosti[0]));
    EXPECT_EQ(zapisovac.stav(), ZapisovacZaznamu::Stav::ceka);
    EXPECT_EQ(zapisovac.chyba(),
              "Záznam závodu \"zavod.jsonl\" nelze zapsat (Na zařízení není volné místo). Závod "
              "běží dál; co se nezapsalo, drží program v paměti a zapíše to, jakmile to půjde.");
    EXPECT_FALSE(zapisovac.zapis(udalosti[1]));
    EXPECT_FALSE(zapisovac.zapis(udalosti[2]));
    v.vezmeJen = 7;
    EXPECT_FALSE(zapisovac.zapis(udalosti[3]));
    EXPECT_EQ(v.obsah.size(), 7u);
    EXPECT_TRUE(zapisovac.zapis(udalosti[4]));
    EXPECT_TRUE(zapisovac.zapis(udalosti[5]));
    EXPECT_TRUE(zapisovac.vPoradku());
    EXPECT_EQ(zapisovac.cekajicichBajtu(), 0u);
    std::string ocekavano = radekZaznamu(udalosti[0], true);
    for (std::size_t i = 1; i < udalosti.size(); ++i) {
        ocekavano += radekZaznamu(udalosti[i]);
    }
    EXPECT_EQ(v.obsah, ocekavano);
}

// What would not fit in memory ends the log there: the lines before it still reach the file
// once it takes them, nothing after.
TEST(ZapisovacZaznamu, CoSeDoPametiNevejdeUkonciZaznam) {
    auto vystup = std::make_unique<test::VystupVTestu>();
    test::VystupVTestu& v = *vystup;
    const Udalost hodiny{.druh = DruhUdalosti::hodiny, .t = 5};
    const std::size_t radek = radekZaznamu(hodiny).size();
    ZapisovacZaznamu zapisovac(std::move(vystup), "zavod.jsonl", false, 3 * radek);
    v.selze = 100;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(zapisovac.zapis(hodiny));
    }
    EXPECT_EQ(zapisovac.stav(), ZapisovacZaznamu::Stav::ceka);
    EXPECT_FALSE(zapisovac.zapis(hodiny));
    EXPECT_EQ(zapisovac.stav(), ZapisovacZaznamu::Stav::ukoncen);
    EXPECT_TRUE(
        zapisovac.chyba().ends_with("Závod běží dál, ale od této chvíle se nezaznamenává."));
    v.selze = 0;
    EXPECT_FALSE(zapisovac.zapis(hodiny));
    EXPECT_EQ(v.obsah, radekZaznamu(hodiny) + radekZaznamu(hodiny) + radekZaznamu(hodiny));
    EXPECT_EQ(zapisovac.stav(), ZapisovacZaznamu::Stav::ukoncen);
}

// On the disk itself at least once a second of the race's clock, and whenever asked.
TEST(ZapisovacZaznamu, NaDiskKazdouSekundu) {
    auto vystup = std::make_unique<test::VystupVTestu>();
    test::VystupVTestu& v = *vystup;
    ZapisovacZaznamu zapisovac(std::move(vystup), "zavod.jsonl", false);
    for (const std::int64_t t : {1000, 1350, 1700, 2050, 2400, 2750, 3100}) {
        EXPECT_TRUE(zapisovac.zapis({.druh = DruhUdalosti::hodiny, .t = t}));
    }
    const std::size_t radek = radekZaznamu({.druh = DruhUdalosti::hodiny, .t = 1000}).size();
    EXPECT_EQ(v.naDisku, (std::vector<std::size_t>{radek, 4 * radek, 7 * radek}));
    zapisovac.naDisk();  // nothing new: nothing to hand over
    EXPECT_EQ(v.naDisku.size(), 3u);
    EXPECT_TRUE(zapisovac.zapis({.druh = DruhUdalosti::hodiny, .t = 3200}));
    zapisovac.naDisk();
    EXPECT_EQ(v.naDisku.back(), 8 * radek);
}

}  // namespace
}  // namespace vorlenta
