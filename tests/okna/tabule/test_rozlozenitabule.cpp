// The board's arithmetic with the figures it must produce.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>

#include "barvyschematu.h"
#include "rozlozenitabule.h"

namespace vorlenta {
namespace {

// Collects the nominal column widths so a test can compare all of them at once. These are the
// values of sirkaSloupce, not the drawn cells: the last cell is wider whenever the widths add up
// to less than the board.
std::array<int, POCET_SLOUPCU_TABULE> sirky(const RozlozeniTabule& r) {
    std::array<int, POCET_SLOUPCU_TABULE> s{};
    for (int i = 0; i < POCET_SLOUPCU_TABULE; ++i) {
        s[static_cast<std::size_t>(i)] = r.sirkaSloupce(i);
    }
    return s;
}

// The last cell runs to the right edge whatever the widths add up to, so shares totalling less
// than 100 would leave no visible gap, just a wider flag column. The sum is therefore checked on
// its own.
TEST(SloupceTabule, SharesAddUpToTheWholeWidth) {
    int soucet = 0;
    for (const SloupecTabule& s : SLOUPCE_TABULE) {
        soucet += s.procento;
    }
    EXPECT_EQ(soucet, 100);
}

// Held columns get more than their share: the name has 15 percent, 120 of 800 pixels, but is held
// at 150. The other columns shrink to pay for it. The widths total 721, so the last cell spans 641
// to 800 although its nominal width is 80.
TEST(SloupceTabule, At800TheNameTankAndFlagColumnsAreHeldAndTheirSharesSpread) {
    const RozlozeniTabule r(800, 600, 8, "0");
    EXPECT_EQ(sirky(r), (std::array<int, 11>{23, 23, 150, 47, 47, 51, 51, 70, 79, 100, 80}));
    for (const int i : {2, 9, 10}) {
        EXPECT_TRUE(r.drzen(i)) << i;
    }
    EXPECT_EQ(r.levyOkraj(10), 641);
    EXPECT_EQ(r.bunka(10, 0).R, 800) << "the last column runs to the right edge";
    EXPECT_EQ(r.bunka(9, 0).R, 641);
}

// Each width is the share rounded down: 4 percent of 1024 is 40.96, giving 40. The widths total
// 1017, and the 7 pixels left over go to the last cell.
TEST(SloupceTabule, At1024NoColumnIsHeld) {
    const RozlozeniTabule r(1024, 768, 8, "0");
    for (int i = 0; i < POCET_SLOUPCU_TABULE; ++i) {
        EXPECT_FALSE(r.drzen(i)) << i;
    }
    EXPECT_EQ(sirky(r), (std::array<int, 11>{40, 40, 153, 81, 81, 92, 92, 122, 133, 102, 81}));
    EXPECT_EQ(r.bunka(10, 7).R, 1024);
}

// One arrangement on a 1920 x 1080 board with the figures expected of it. The cases are filled in
// by position, so the order of the fields matters.
struct PripadRadku {
    const char* usporadani;
    int n;
    // Rows the height is divided for, which can exceed the rows shown: "2" with three racers
    // divides by 8 but shows 3.
    int pocetRadku;
    int vyskaRadku;
    // Shift of header and rows together. With "1" it is half the unused height, (1080 - 50 - 3 *
    // 128) / 2 = 323, so the first row starts at 373. With "3" it is five unused rows, 5 * 128 =
    // 640.
    int horniOkraj;
    std::vector<int> horniHrany;  // of the shown rows, in order
    int spodniOkraj;              // bottom of the last shown row
    // Ten pixels under the last shown row: 757 gives 767.
    int zacatekPruhu;             // first stripe line below the rows, 1080 when none
};

// Stable names: CTest lists every case by name, which must not hold addresses.
void PrintTo(const PripadRadku& p, std::ostream* os) {
    *os << "usporadani \"" << p.usporadani << "\", zavodniku " << p.n;
}

class RadkyTabule : public ::testing::TestWithParam<PripadRadku> {};

TEST_P(RadkyTabule, RowsTopOffsetAndLastRow) {
    const PripadRadku& p = GetParam();
    const RozlozeniTabule r(1920, 1080, p.n, p.usporadani);
    EXPECT_EQ(r.pocetRadku(), p.pocetRadku);
    EXPECT_EQ(r.vyskaRadku(), p.vyskaRadku);
    EXPECT_EQ(r.horniOkraj(), p.horniOkraj);
    std::vector<int> hrany;
    // All eight rows are asked, not just pocetRadku of them, so a row shown by mistake adds an
    // edge and fails the comparison.
    for (int radek = 0; radek < 8; ++radek) {
        if (r.radekZobrazen(radek)) {
            hrany.push_back(r.bunka(3, radek).T);
        }
    }
    EXPECT_EQ(hrany, p.horniHrany);
    EXPECT_EQ(r.spodniOkraj(), p.spodniOkraj);
    EXPECT_EQ(r.zacatekSpodnichPruhu(), p.zacatekPruhu);
}

// H = 1080: rows of (1080 - 50) / 8 = 128, or (1080 - 50) / 3 = 343 with "4".
INSTANTIATE_TEST_SUITE_P(
    Usporadani, RadkyTabule,
    ::testing::Values(
        PripadRadku{"0", 8, 8, 128, 0, {50, 178, 306, 434, 562, 690, 818, 946}, 1080, 1080},
        PripadRadku{"0", 3, 8, 128, 0, {50, 178, 306, 434, 562, 690, 818, 946}, 1080, 1080},
        PripadRadku{"1", 3, 3, 128, 323, {373, 501, 629}, 757, 767},
        PripadRadku{"2", 3, 8, 128, 0, {50, 178, 306}, 434, 444},
        PripadRadku{"3", 3, 8, 128, 640, {690, 818, 946}, 1080, 1080},
        PripadRadku{"4", 3, 3, 343, 0, {50, 393, 736}, 1080, 1080},
        // Nobody named with "4": the header alone, and no division by zero rows.
        PripadRadku{"4", 0, 0, 0, 0, {}, 50, 60},
        // Any other arrangement text is "0".
        PripadRadku{"x", 3, 8, 128, 0, {50, 178, 306, 434, 562, 690, 818, 946}, 1080, 1080},
        PripadRadku{"44", 2, 8, 128, 0, {50, 178, 306, 434, 562, 690, 818, 946}, 1080, 1080}),
    [](const ::testing::TestParamInfo<PripadRadku>& pripad) {
        // GoogleTest accepts only letters, digits and underscores here, and the names must be
        // unique. The racer count keeps the two "0" cases apart.
        std::string jmeno = "usporadani_";
        for (const char* z = pripad.param.usporadani; *z != '\0'; ++z) {
            jmeno += std::isalnum(static_cast<unsigned char>(*z)) ? *z : '_';
        }
        return jmeno + "_zavodniku_" + std::to_string(pripad.param.n);
    });

// Row 6 ends at 50 + 7 * 118 = 876, so the last row is 124 high: its own 118 and the 6 pixels the
// division left over.
TEST(RadkyTabule, OnlyTheLastRowTakesTheRemainder) {
    const RozlozeniTabule r(1920, 1000, 8, "0");  // (1000 - 50) / 8 = 118, remainder 124
    EXPECT_EQ(r.bunka(1, 6).B, 50 + 7 * 118);
    EXPECT_EQ(r.bunka(1, 7).B, 1000);
    const RozlozeniTabule b(1920, 1000, 3, "1");
    EXPECT_EQ(b.bunka(1, 2).B, b.horniOkraj() + 50 + 3 * 118) << "centred rows keep their height";
}

TEST(CastiBunky, HeaderUnitStripSeparatorButtonsAndPictures) {
    const RozlozeniTabule r(1920, 1080, 8, "0");
    // Header of a 3-line column with a 12-pixel line: centred on line 25 of the band.
    EXPECT_EQ(r.nadpis(5, 12),
              (Obdelnik{r.levyOkraj(5), 7, r.levyOkraj(5) + r.sirkaSloupce(5), 43}));
    const Obdelnik c = r.bunka(4, 0);
    EXPECT_EQ(r.oblastTextu(4, 0), (Obdelnik{c.L, 50, c.R, 148}));
    EXPECT_EQ(r.oblastTextu(3, 0).B, 178) << "laps have no unit strip";
    EXPECT_EQ(r.pruhJednotek(4, 0), (Obdelnik{c.L, 148, c.R, 178}));
    EXPECT_EQ(r.oddelovacJednotek(4, 0), (Obdelnik{c.L, 147, c.R, 148}));
    // Action cell 0..76 x 50..178: buttons at a quarter and three quarters of 128.
    EXPECT_EQ(r.tlacitko(0, 0), (Obdelnik{21, 65, 55, 99}));
    // Centred on 50 + 96 = 146, with 17 pixels to either side.
    EXPECT_EQ(r.tlacitko(0, 1), (Obdelnik{21, 129, 55, 163}));
    const RozlozeniTabule licha(1925, 1080, 8, "0");  // an action column 77 wide: 35 wide
    EXPECT_EQ(licha.tlacitko(1, 0).sirka(), 35);
    const Obdelnik nadrz = r.obrazek(9, 2);
    const Obdelnik prapor = r.obrazek(10, 2);
    EXPECT_EQ(nadrz.sirka(), 52);
    EXPECT_EQ(nadrz.vyska(), 70);
    EXPECT_EQ(prapor.sirka(), 78);
    EXPECT_EQ(prapor.vyska(), 60);
    const Obdelnik bunkaPraporu = r.bunka(10, 2);
    // Half of the 78 x 60 flag, so the picture's centre must fall on the cell's centre.
    EXPECT_EQ(prapor.L + 39, bunkaPraporu.L + bunkaPraporu.sirka() / 2);
    EXPECT_EQ(prapor.T + 30, bunkaPraporu.T + bunkaPraporu.vyska() / 2);
}

TEST(CastiBunky, LogoIsCentredInTheNameCell) {
    EXPECT_EQ(oblastLoga({10, 50, 162, 178}, 150, 100), (Obdelnik{11, 64, 161, 164}));
    // Odd sizes: the centre (50, 25) goes out by the halves rounded down, 15 and 10, so a 31 x 21
    // logo gets a 30 x 20 rectangle.
    EXPECT_EQ(oblastLoga({0, 0, 101, 51}, 31, 21), (Obdelnik{35, 15, 65, 35}));
}

// The limit applies to the speed columns 5 and 7 and is exclusive, so 2300 still shows. Text that
// is no number passes through unchanged.
TEST(TextSloupce, SpeedsAbove2300AreShownAsUnknown) {
    EXPECT_EQ(textSloupce(5, "2301"), "- ?rychlost -");
    EXPECT_EQ(textSloupce(7, "99999"), "- ?rychlost -");
    EXPECT_EQ(textSloupce(5, "2300"), "2300");
    EXPECT_EQ(textSloupce(7, "..."), "...");
    EXPECT_EQ(textSloupce(4, "2301"), "2301") << "a lap time is not a speed";
    EXPECT_EQ(textSloupce(3, "5000"), "5000");
}

TEST(BarvySchematu, OddStripeLinesShiftTheWholeValueRightByOneBit) {
    const BarvySchematu modre("0");
    EXPECT_EQ(modre.barvaPruhu(0), 0xFEC550u);
    EXPECT_EQ(modre.barvaPruhu(1), 0x7F62A8u) << "red 0x50 takes green's lowest bit";
    EXPECT_EQ(modre.barvaPruhu(2), 0xFEC550u);
    // Colours are held as 0xBBGGRR, so 0x7F62A8 is red 0xA8 = 168, green 0x62 = 98 and blue 0x7F =
    // 127.
    EXPECT_EQ(BarvySchematu::naQColor(modre.barvaPruhu(1)), QColor(168, 98, 127));
    EXPECT_EQ(BarvySchematu("1").barvaPruhu(1), 0x4BC2FDu);
    EXPECT_EQ(BarvySchematu("2").barvaPruhu(1), 0x23762Bu);
}

// Text that starts with no number reads as 0, and numbers outside 0 to 2 fall back to scheme 0, so
// each setting yields a usable palette. The white background is the same in every scheme.
TEST(BarvySchematu, SchemesAndTheirRoles) {
    struct Pripad {
        const char* text;
        int cislo;
        std::uint32_t pruh, prvni, druha, pismo;
    };
    for (const Pripad& p : {
             Pripad{"0", 0, 0xFEC550, 0xFCDC8F, 0xFFEEC8, 0x802A22},
             Pripad{"1", 1, 0x9785FA, 0xC4BAFC, 0xE3DEFE, 0x313E99},
             Pripad{"2", 2, 0x46EC57, 0x9FF4A8, 0xDCFCDF, 0x0C780F},
             Pripad{"2x", 2, 0x46EC57, 0x9FF4A8, 0xDCFCDF, 0x0C780F},  // atoi rules
             Pripad{"3", 0, 0xFEC550, 0xFCDC8F, 0xFFEEC8, 0x802A22},   // outside: scheme "0"
             Pripad{"-1", 0, 0xFEC550, 0xFCDC8F, 0xFFEEC8, 0x802A22},
             Pripad{"", 0, 0xFEC550, 0xFCDC8F, 0xFFEEC8, 0x802A22},
         }) {
        const BarvySchematu b(p.text);
        EXPECT_EQ(b.cislo(), p.cislo) << p.text;
        EXPECT_EQ(b.pruh(), p.pruh) << p.text;
        EXPECT_EQ(b.pozadi(PozadiSloupce::prvni), p.prvni) << p.text;
        EXPECT_EQ(b.pozadi(PozadiSloupce::druha), p.druha) << p.text;
        EXPECT_EQ(b.pozadi(PozadiSloupce::bila), 0xFFFFFFu) << p.text;
        EXPECT_EQ(b.text(), p.pismo) << p.text;
    }
    EXPECT_EQ(BarvySchematu::naQColor(0x802A22), QColor(34, 42, 128));
}

}  // namespace
}  // namespace vorlenta
