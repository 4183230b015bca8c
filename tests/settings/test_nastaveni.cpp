/*
 * Checks that settings survive the trip from object to text to disk and back, and what the reader
 * does with text that is reordered, damaged or encoded differently. The first tests stay in
 * memory: SestavTextNastaveni() builds the text and NactiTextNastaveni() reads it, returning the
 * first key it missed or nullopt. The SouborNastaveni tests add the file layer, where UTF-8 text
 * in memory becomes Windows-1250 on disk. Two raw byte helpers bypass that layer, so a test can
 * plant or inspect exact bytes.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "ctenisouboru.h"
#include "kodovani.h"
#include "nastaveni.h"
#include "textovysoubor.h"
#include "zapissouboru.h"

namespace vorlenta {
namespace {

// Binary mode keeps CR LF pairs as they are on disk. A file that cannot be opened yields an empty
// string, not an error.
std::string ctiBajty(const std::filesystem::path& cesta) {
    std::ifstream soubor(cesta, std::ios::binary);
    return {std::istreambuf_iterator<char>(soubor), {}};
}

// The temporary stream closes at the end of the statement, so the file is complete before the
// caller reads it. Existing content is replaced, which lets a loop reuse one name.
void zapisBajty(const std::filesystem::path& cesta, const std::string& bajty) {
    std::ofstream(cesta, std::ios::binary) << bajty;
}

// Gives a test its own folder, created before the body and removed with its content afterwards,
// even when an ASSERT ends the body early.
class SouborNastaveni : public ::testing::Test {
  protected:
    // The test's name in the path keeps tests running in parallel out of each other's files.
    std::filesystem::path slozka_ =
        std::filesystem::temp_directory_path() /
        ("vorlenta-nastaveni-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(slozka_); }
    void TearDown() override { std::filesystem::remove_all(slozka_); }
};

TEST(Nastaveni, TovarniText) {
    Nastaveni n;
    n.nastavTovarni();
    const std::string text = n.SestavTextNastaveni();
    // With a start position of 0, rfind can match only at the very beginning, so this pins the
    // order of the first lines as well as their values.
    EXPECT_EQ(text.rfind("Meritko=32\r\nDelkaDrahy=20\r\nZobrazeniZavodniku=1\r\n"
                         "AutomatickePocitaniVyjetiZDrahy=0\r\nZavodnik1=Závodník 1\r\nLogo1=\r\n",
                         0),
              0u);
    EXPECT_TRUE(
        text.ends_with("StopBity=ONESTOPBIT\r\nUsporadaniZavodniku=0\r\nBarevneSchema=0\r\n"));
    // Indexes count from 0 and the keys in the text from 1, so logo(7) belongs to Logo8.
    for (int r = 2; r < 8; ++r) {
        EXPECT_EQ(n.jmeno(r), "");
    }
    for (int r = 0; r < 8; ++r) {
        EXPECT_EQ(n.logo(r), "");
    }
}

TEST(Nastaveni, TextSeNactePoradiNavicAHlavickaNevadi) {
    Nastaveni vzor;
    vzor.nastavTovarni();
    // Values unlike the factory ones, so an object merely filled with defaults could not pass the
    // final comparison.
    vzor[indexJmena(2)] = "Eva";
    vzor[indexLoga(0)] = "C:\\loga\\a.bmp";
    std::string text = "[Nastaveni]\r\n; poznamka\r\n";
    const std::string puvodni = vzor.SestavTextNastaveni();
    // Reverse the line order.
    std::vector<std::string> radky;
    // Relies on CR LF after every line, the last included. Without it, npos + 2 would wrap round
    // to 1 and the loop would never end.
    for (std::size_t od = 0; od < puvodni.size();) {
        const std::size_t konec = puvodni.find("\r\n", od) + 2;
        radky.push_back(puvodni.substr(od, konec - od));
        od = konec;
    }
    for (auto it = radky.rbegin(); it != radky.rend(); ++it) {
        text += *it;
    }
    Nastaveni n;
    EXPECT_EQ(n.NactiTextNastaveni(text), std::nullopt);
    EXPECT_EQ(n, vzor);
}

TEST(Nastaveni, PravidlaCteni) {
    Nastaveni vzor;
    vzor.nastavTovarni();
    const std::string tovarni = vzor.SestavTextNastaveni();
    // Changes the first occurrence in a fresh copy of the factory text, so cases do not affect
    // each other. The searched text must be present, otherwise replace() throws.
    auto nahrad = [&](const std::string& co, const std::string& cim) {
        std::string t = tovarni;
        t.replace(t.find(co), co.size(), cim);
        return t;
    };
    struct Pripad {
        const char* popis;
        std::string text;
        int index;
        std::string hodnota;
    };
    // A value runs from one character past its key to the next CR LF. Hence "PocetKol:15" gives
    // 15, a bare LF pulls the following line into the value of Parita, and a value with no CR LF
    // before the end of the text or a zero byte comes out empty. The length 13 is needed to carry
    // the zero byte into the string; a plain literal would stop at it.
    const Pripad pripady[] = {
        {"oddelovac se nezkouma", nahrad("PocetKol=12", "PocetKol:15"), POCET_KOL, "15"},
        {"jmeno Logo8 neukradne klic", nahrad("Zavodnik1=Závodník 1", "Zavodnik1=Logo8"),
         indexLoga(7), ""},
        {"klic uvnitr jmena", nahrad("Zavodnik1=Závodník 1", "Zavodnik1=PocetKol=99"), POCET_KOL,
         "12"},
        {"posledni radek bez CR LF", tovarni.substr(0, tovarni.size() - 2), BAREVNE_SCHEMA, ""},
        {"nulovy bajt ukonci text", nahrad("PocetKol=12\r\n", std::string("PocetKol=1\0\r\n", 13)),
         POCET_KOL, ""},
        {"jen LF neukonci hodnotu", nahrad("Parita=NOPARITY\r\n", "Parita=NOPARITY\n"), PARITA,
         "NOPARITY\nPocetBitu=8"},
    };
    for (const auto& p : pripady) {
        Nastaveni n;
        const auto chybi = n.NactiTextNastaveni(p.text);
        // Only the value is judged. Some of these texts are damaged, so the returned key is
        // deliberately ignored.
        EXPECT_EQ(n[p.index], p.hodnota) << p.popis;
        (void)chybi;
    }
}

TEST(Nastaveni, ChybejiciKlicZastaviNacitani) {
    Nastaveni vzor;
    vzor.nastavTovarni();
    std::string text = vzor.SestavTextNastaveni();
    text.erase(text.find("BarevneSchema"));
    Nastaveni n;
    // Both start with values the text does not hold, which shows afterwards which one was
    // overwritten and which was left alone.
    n[BAREVNE_SCHEMA] = "2";
    n[USPORADANI_ZAVODNIKU] = "4";
    EXPECT_EQ(n.NactiTextNastaveni(text), "BarevneSchema");
    EXPECT_EQ(n[USPORADANI_ZAVODNIKU], "0");
    EXPECT_EQ(n[BAREVNE_SCHEMA], "2");

    // Reading is not all or nothing: Meritko is stored before the missing DelkaDrahy stops it, and
    // nothing is rolled back.
    Nastaveni prazdne;
    prazdne[DELKA_DRAHY] = "7";
    EXPECT_EQ(prazdne.NactiTextNastaveni("Meritko=5\r\n"), "DelkaDrahy");
    EXPECT_EQ(prazdne[MERITKO], "5");
    EXPECT_EQ(prazdne[DELKA_DRAHY], "7");
}

TEST_F(SouborNastaveni, TovarniSouborSeUlozIAZnovuNacteBajtProBajt) {
    Nastaveni n;
    n.nastavTovarni();
    const auto cesta = slozka_ / "tovarni.ini";
    ASSERT_TRUE(zapisTextovySoubor(cesta.string(), n.SestavTextNastaveni()).zapsano());
    const std::string bajty = ctiBajty(cesta);
    // In memory the name is UTF-8; on disk á and í are the single bytes E1 and ED.
    EXPECT_NE(bajty.find("Zavodnik1=Z\xE1vodn\xEDk 1\r\n"), std::string::npos);  // Windows-1250
    const auto text = ctiTextovySoubor(cesta.string());
    ASSERT_TRUE(text);
    Nastaveni znovu;
    EXPECT_EQ(znovu.NactiTextNastaveni(*text), std::nullopt);
    EXPECT_EQ(znovu, n);
    ASSERT_TRUE(zapisTextovySoubor((slozka_ / "znovu.ini").string(), znovu.SestavTextNastaveni())
                    .zapsano());
    // Comparing bytes also covers line ends and encoding, which equality of the two objects cannot
    // show.
    EXPECT_EQ(ctiBajty(slozka_ / "znovu.ini"), bajty);
}

// Files written by other programs: UTF-8, with or without the byte order mark that Windows
// editors put in front, and with only ASCII after the mark.
TEST_F(SouborNastaveni, Utf8SouborSCeskymiJmeny) {
    Nastaveni vzor;
    vzor.nastavTovarni();
    vzor[indexJmena(0)] = "Řehoř Šťastný";
    vzor[indexJmena(1)] = "Žofie Ďurišová";
    Nastaveni ascii;
    ascii.nastavTovarni();
    ascii[indexJmena(0)] = "Jan";
    ascii[indexJmena(1)] = "Eva";
    const std::string bom = "\xEF\xBB\xBF";
    // Without the mark, the Czech letters alone reveal UTF-8. With only ASCII after it, the mark
    // is the sole sign, and if it stayed in the text it would stand before Meritko, the first key.
    const std::pair<std::string, Nastaveni> soubory[] = {
        {vzor.SestavTextNastaveni(), vzor},
        {bom + vzor.SestavTextNastaveni(), vzor},
        {bom + ascii.SestavTextNastaveni(), ascii},
    };
    for (const auto& [bajty, ocekavane] : soubory) {
        // Written raw, because zapisTextovySoubor() would convert the text to Windows-1250.
        zapisBajty(slozka_ / "utf8.ini", bajty);
        const auto text = ctiTextovySoubor((slozka_ / "utf8.ini").string());
        ASSERT_TRUE(text);
        Nastaveni n;
        EXPECT_EQ(n.NactiTextNastaveni(*text), std::nullopt) << bajty;
        EXPECT_EQ(n, ocekavane) << bajty;
    }
}

TEST_F(SouborNastaveni, VelkySouborSeNacteCelyPrilisVelkyNe) {
    Nastaveni vzor;
    vzor.nastavTovarni();
    // Puts every key beyond the first 20000 bytes, so a reader that stopped early would miss them.
    const std::string vyplne(20000, ';');
    zapisBajty(slozka_ / "velky.ini", vyplne + "\r\n" + vzor.SestavTextNastaveni());
    const auto text = ctiTextovySoubor((slozka_ / "velky.ini").string());
    ASSERT_TRUE(text);
    Nastaveni n;
    EXPECT_EQ(n.NactiTextNastaveni(*text), std::nullopt);
    EXPECT_EQ(n, vzor);

    // One byte over the limit refuses the whole file instead of returning a shortened text.
    zapisBajty(slozka_ / "obri.ini", std::string(NEJVETSI_TEXTOVY_SOUBOR + 1, 'x'));
    EXPECT_EQ(ctiTextovySoubor((slozka_ / "obri.ini").string()), std::nullopt);
    EXPECT_EQ(ctiTextovySoubor((slozka_ / "neni.ini").string()), std::nullopt);
    EXPECT_EQ(ctiTextovySoubor(slozka_.string()), std::nullopt);
}

// Whatever the path names, the reading ends with the bytes or with the system's reason.
TEST_F(SouborNastaveni, CteniSouboruHlasiDuvod) {
    zapisBajty(slozka_ / "maly.txt", "12345");
    struct Pripad {
        std::string cesta;
        std::size_t nejvic;
        std::string bajty;
        std::string chyba;
    };
    // The limit is inclusive: five bytes pass with 5 and fail with 4. On failure no partial bytes
    // are returned. Outside Windows a folder can be opened, so its error appears only at the read.
    const Pripad pripady[] = {
        {(slozka_ / "maly.txt").string(), 5, "12345", ""},
        {(slozka_ / "maly.txt").string(), 4, "", "je větší než 4 bajtů"},
        {(slozka_ / "neni.txt").string(), 5, "", "nelze otevřít: " + std::string(strerror(ENOENT))},
#ifdef _WIN32  // Windows refuses to open a folder as a file
        {slozka_.string(), 5, "", "nelze otevřít: " + std::string(strerror(EACCES))},
#else
        {slozka_.string(), 5, "", "nelze dočíst: " + std::string(strerror(EISDIR))},
#endif
        {"", 5, "", "nelze otevřít: " + std::string(strerror(ENOENT))},
    };
    for (const Pripad& p : pripady) {
        const PrectenySoubor soubor = ctiSoubor(p.cesta, p.nejvic);
        EXPECT_EQ(soubor.bajty, p.bajty) << p.cesta;
        EXPECT_EQ(soubor.chyba, p.chyba) << p.cesta;
    }
}

}  // namespace
}  // namespace vorlenta
