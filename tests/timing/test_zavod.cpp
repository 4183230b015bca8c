/*
 * Drives the race engine through scripted events with a recording host in place of the program's
 * windows, and compares the table, the host calls and the reports with written expectations. The
 * scenario test carries an expected table from step to step, while the tests after it build short
 * races of their own. Reading the host's lists also empties them, so a test that checks one event
 * has to clear what earlier events left. Passing times are fed as polls built from the engine's
 * stored records, which is why the order of the polls matters. The speed formula, the ordering of
 * crossings and the text of the results file are checked directly, without a race.
 */
#include <gtest/gtest.h>

#include <limits>

#include "kodovani.h"
#include "poradiprechodu.h"
#include "rychlostkola.h"
#include "scenar.h"
#include "textvysledku.h"
#include "zaznamovyhost.h"

namespace vorlenta {
namespace {

using test::blokCteni;
using test::Prujezd;
using test::ZaznamovyHost;

class ScenarZavodu : public ::testing::TestWithParam<test::Scenar> {};

// Plays the scenario from program start and checks the whole table after every step.
TEST_P(ScenarZavodu, Tabulka) {
    const test::Scenar& scenar = GetParam();
    const Nastaveni nastaveni = test::nastaveniScenare(scenar.nastaveni);
    ZaznamovyHost host;
    Zavod zavod(host, nastaveni);
    zavod.nastavZavod(scenar.zavod);
    zavod.nastavRychleCteni(scenar.rychleCteni);
    zavod.vyplnPocatecniRadky();
    // Carried over all steps: a step names just the rows it changes, so a row the engine changes
    // unasked still has its old text expected here and fails.
    std::array<std::string, POCET_ZAVODNIKU> ocekavano;
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        ocekavano[static_cast<std::size_t>(r)] =
            test::radekText(StavZavodu::pocatecniRadek(nastaveni, r));
    }
    for (std::size_t i = 0; i < scenar.kroky.size(); ++i) {
        const test::Krok& krok = scenar.kroky[i];
        SCOPED_TRACE("step " + std::to_string(i) + ": " + krok.popis);
        // Replaces the whole queue, so answers a step did not use cannot leak into the next one.
        // With the queue empty the host answers Yes.
        host.odpovedi = krok.odpovedi;
        test::posli(krok.udalost, zavod, test::casKroku(i), zavod.stav().ZaznamKanalu);
        for (const auto& [radek, text] : krok.radky) {
            ocekavano[static_cast<std::size_t>(radek)] = text;
        }
        for (std::size_t r = 0; r < ocekavano.size(); ++r) {
            EXPECT_EQ(test::radekText(zavod.stav().TabulkaVysledku[r]), ocekavano[r])
                << "row " << r;
        }
        // Nothing is collected before the loop, so host calls made while the race was being set up
        // count towards step 0.
        EXPECT_EQ(host.vyzvedni(), krok.hlaseni);
        // Taken even when the step expects nothing about reports; otherwise they would pile up and
        // show in a later step that does check them.
        const std::vector<std::string> deni = host.vyzvedniDeni();
        if (krok.deni) {
            EXPECT_EQ(deni, *krok.deni);
        }
        if (krok.kontrola) {
            krok.kontrola(zavod);
        }
    }
}

// The scenario's name becomes part of the test's name, so it has to be unique and made of ASCII
// letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Zavod, ScenarZavodu, ::testing::ValuesIn(test::scenareZavodu()),
                         [](const auto& kontext) { return kontext.param.nazev; });

TEST(RychlostKola, VzorecSeZaokrouhlenim) {
    struct Pripad {
        std::int32_t meritko, delka, cas, rychlost;
    };
    constexpr auto MAX = std::numeric_limits<std::int32_t>::max();
    // Speeds are cut, not rounded up: 32 * 20 m in 5000 ms is 460.8 km/h and gives 460. One
    // millisecond gives 2303999, not 2304000, so exact integer arithmetic would change the result.
    // A time of zero or less gives 0. Values beyond 32 bits stop at the limits, and the scaled
    // length is already held there before the time comes in: MAX * 1000 stays MAX, and MAX * 3600
    // / MAX is 3600.
    const Pripad pripady[] = {
        {32, 20, 5000, 460},       {32, 20, 4321, 533},    {32, 20, 2880, 800}, {32, 20, 60000, 38},
        {32, 20, 1, 2303999},      {32, 20, 0, 0},         {32, 20, -5, 0},     {MAX, 1000, 1, MAX},
        {-MAX, 1000, 1, -MAX - 1}, {MAX, 1000, MAX, 3600},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(rychlostKola(p.meritko, p.delka, p.cas), p.rychlost)
            << p.meritko << " x " << p.delka << " m in " << p.cas << " ms";
    }
}

TEST(PoradiPrechodu, PodleCasuPakKanaluKanalVeSvemPoradi) {
    const std::vector<Prechod> blok = {
        {3, {2000, 0, 0}}, {1, {1500, 0, 0}}, {3, {500, 0, 0}}, {2, {1500, 0, 0}}, {1, {900, 0, 0}},
    };
    // Channel 3 went back to 500 after 2000 and channel 1 to 900 after 1500: each keeps its
    // own order, the heads are merged by time and then channel.
    const std::vector<Prechod> ocekavano = {
        {1, {1500, 0, 0}}, {1, {900, 0, 0}}, {2, {1500, 0, 0}}, {3, {2000, 0, 0}}, {3, {500, 0, 0}},
    };
    // The heads are 1500, 1500 and 2000. Channel 1 wins the tie, its next head 900 is then the
    // lowest, channel 2 follows, and channel 3 gives 2000 and then 500. A plain sort by time would
    // put 500 first.
    EXPECT_EQ(seradPrechody(blok), ocekavano);
    // With one crossing per channel it comes down to time and then channel: 2 goes before 4 at 700
    // although 4 came first in the block.
    const std::vector<Prechod> sevrene = {{4, {700, 0, 0}}, {2, {700, 0, 0}}, {1, {650, 0, 0}}};
    EXPECT_EQ(seradPrechody(sevrene),
              (std::vector<Prechod>{{1, {650, 0, 0}}, {2, {700, 0, 0}}, {4, {700, 0, 0}}}));
}

// The results file text: fields, field 3 rules, quoting, line ends.
class TextVysledku : public ::testing::Test {
  protected:
    // The arguments follow the fields of the results file, not the columns of the table row, where
    // the position comes before the name and the loss stands eighth. The fixed values are columns
    // the file does not use.
    static RadekTabulky radek(std::string jmeno, std::string poradi, std::string ztrata,
                              std::string nejlepsi = "0:05:120", std::string rychlost = "41") {
        return {poradi, jmeno, "5", "...", "...", nejlepsi, rychlost, ztrata, "8", "1"};
    }
    // Puts the racer in row 0 and gives all other rows the name "-1", which marks a row without a
    // racer. Everything after the heading is returned, so a second line written by mistake would
    // fail the comparison. Without a line end no racer was written, and the result is empty.
    static std::string jedinyRadek(const RadekTabulky& r, double casZavodu = 83456.0) {
        Tabulka t;
        t.fill(radek("-1", "( )", "..."));
        t[0] = r;
        const std::string text = textVysledku(t, casZavodu);
        const std::size_t konecNadpisu = text.find("\r\n");
        return konecNadpisu == std::string::npos ? "" : text.substr(konecNadpisu + 2);
    }
};

TEST_F(TextVysledku, RadkyZavodniku) {
    struct Pripad {
        RadekTabulky radek;
        std::string ocekavano;
    };
    // The raw strings need the ~ delimiter because the expected text itself contains )" and would
    // end a plain one. Field 3 depends on the loss text: the leader gets the race time (83456 ms
    // is 1:23:456), a loss in brackets keeps just the time between them, and a disqualification or
    // "..." is copied as it is. Brackets that are unclosed or reversed leave the time empty.
    const Pripad pripady[] = {
        {radek("Jan", "1", "- průběžné vedení -"),
         R"~("Jan","1","1:23:456 (vítězný celkoví čas)","0:05:120 [m:s:ms]","41 [km/h]")~"},
        {radek("Eva", "2", "1 [ 0:07:500 ]"),
         R"~("Eva","2","0:07:500 (ztráty)","0:05:120 [m:s:ms]","41 [km/h]")~"},
        {radek("Eva", "2", " [ 0:01:250 ]"),
         R"~("Eva","2","0:01:250 (ztráty)","0:05:120 [m:s:ms]","41 [km/h]")~"},
        {radek("Eva", "3", "2 [ 0:15:100 ]"), R"~("Eva","3","0:15:100 (ztráty)",)~"
                                              R"~("0:05:120 [m:s:ms]","41 [km/h]")~"},
        {radek("Olda", "!", "- diskvalifikace -"),
         R"~("Olda","!","- diskvalifikace -","0:05:120 [m:s:ms]","41 [km/h]")~"},
        {radek("Olda", "GO", "- diskvalifikace -"),
         R"~("Olda","GO","- diskvalifikace -","0:05:120 [m:s:ms]","41 [km/h]")~"},
        {radek("Pavel", "2", "..."), R"~("Pavel","2","...","0:05:120 [m:s:ms]","41 [km/h]")~"},
        {radek("Novák, Jan", "( )", "...", "...", "..."),
         R"~("Novák, Jan","( )","...","... [m:s:ms]","... [km/h]")~"},
        // A quote inside a value is doubled so the name stays one field.
        {radek("Jan \"Blesk\" Novák", "2", "[ bez konce"),
         R"~("Jan ""Blesk"" Novák","2"," (ztráty)","0:05:120 [m:s:ms]","41 [km/h]")~"},
        {radek("Eva", "2", "x ]["), R"~("Eva","2"," (ztráty)","0:05:120 [m:s:ms]","41 [km/h]")~"},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(jedinyRadek(p.radek), p.ocekavano);
    }
    // A race time too large for 32 bits is held at 2147483647 ms, which is 35791 minutes, 23
    // seconds and 647 ms.
    EXPECT_EQ(jedinyRadek(radek("Jan", "1", "- průběžné vedení -"), 1e300),
              R"~("Jan","1","35791:23:647 (vítězný celkoví čas)","0:05:120 [m:s:ms]",)~"
              R"~("41 [km/h]")~");
}

TEST_F(TextVysledku, CelySouborBezKonceRadku) {
    const std::string nadpis =
        R"~("Jméno závodníka:","Celkové pořadí:","Ztráty na vedoucího závodníka/celkoví čas:",)~"
        R"~("Čas nejrychlejšího kola:","Maximální rychlost:")~";
    Tabulka t;
    t.fill(radek("-1", "( )", "..."));
    // The line end is written in front of each racer's line, so a table without racers gives the
    // heading alone.
    EXPECT_EQ(textVysledku(t, 0.0), nadpis);

    // Rows 1 and 5 have racers and the gaps between them leave no blank lines.
    t[1] = radek("Jan", "1", "- průběžné vedení -");
    t[5] = radek("Иван", "2", " [ 0:01:250 ]");
    const std::string text = textVysledku(t, 83456.0);
    EXPECT_EQ(text, nadpis +
                        "\r\n\"Jan\",\"1\",\"1:23:456 (vítězný celkoví čas)\",\"0:05:120 "
                        "[m:s:ms]\",\"41 [km/h]\"\r\n\"Иван\",\"2\",\"0:01:250 (ztráty)\","
                        "\"0:05:120 [m:s:ms]\",\"41 [km/h]\"");
    // Written in Windows-1250, a character it cannot hold becomes "?".
    const std::string soubor = utf8NaCp1250(text);
    // Four letters, eight bytes in UTF-8, give four question marks: the replacement goes by
    // character, not by byte.
    EXPECT_NE(soubor.find("\r\n\"????\",\"2\""), std::string::npos);
}

TEST(ZavodSkoncil, KdyzNikdoNejede) {
    Nastaveni bezJmen;
    ZaznamovyHost host;
    Zavod prazdny(host, bezJmen);
    prazdny.vyplnPocatecniRadky();  // no names: every row is "-1"
    EXPECT_TRUE(prazdny.zavodSkoncil());

    // Jan finishes, Eva is disqualified: then nobody is racing, and that is reported once.
    const Nastaveni n = test::nastaveniScenare({{indexJmena(0), "Jan"},
                                                {indexJmena(1), ""},
                                                {indexJmena(2), ""},
                                                {indexJmena(3), "Eva"},
                                                {POCET_KOL, "2"}});
    Zavod zavod(host, n);
    zavod.vyplnPocatecniRadky();
    const auto cti = [&](std::vector<Prujezd> p) {
        zavod.cteni(0, blokCteni(p, zavod.stav().ZaznamKanalu));
    };
    // Times from before the start. After it, the crossing at 2000 begins the first lap and the one
    // at 6000 completes it in 4000 ms.
    cti({{1, 1000}, {4, 1000}});
    zavod.start(0);
    cti({{1, 2000}, {4, 2000}});
    EXPECT_FALSE(zavod.zavodSkoncil());
    cti({{1, 6000}});
    cti({{1, 10000}});
    EXPECT_EQ(zavod.stav().TabulkaVysledku[0][SLOUPEC_PRAPOR], PRAPOR_CIL);
    // Jan has his two laps, but Eva is still on the track.
    EXPECT_FALSE(zavod.zavodSkoncil());
    // The request waits for Eva's next crossing. Reports made so far are dropped, so the list
    // below comes from that crossing alone.
    zavod.akce(0, 3107);
    host.vyzvedniDeni();
    cti({{4, 11000}});
    EXPECT_TRUE(zavod.zavodSkoncil());
    // The lap is counted before the disqualification takes effect: 11000 - 2000 is 9000 ms, and
    // the loss of 5000 ms is measured from Jan's first lap, completed at 6000.
    EXPECT_EQ(host.vyzvedniDeni(),
              (std::vector<std::string>{"kolo k4 #1 9000ms 256km/h p2 \"1 [ 0:05:000 ]\" +osobni",
                                        "diskvalifikace k4", "radek k4", "konec"}));
    zavod.hodiny(10000);
    EXPECT_TRUE(host.vyzvedniDeni().empty());
}

TEST(HlaseniZavodu, Ikony) {
    Nastaveni n = test::nastaveniScenare({});
    ZaznamovyHost host;
    Zavod zavod(host, n);
    zavod.vyplnPocatecniRadky();
    zavod.cteni(0, "\r\n");
    // Padded to the full read length so that the letters in place of the channel number are what
    // gets judged, not a short block.
    zavod.cteni(0, std::string(DELKA_CTENI, 'x').replace(0, 21, "\r\nxx7000000000001000\r\n"));
    zavod.akce(0, 3100);
    zavod.akce(0, 3101);
    zavod.akce(0, 3101);
    // Read straight from the host because vyzvedni() would clear the icons too; the list covers
    // all five events.
    EXPECT_EQ(host.ikony, (std::vector<Ikona>{Ikona::varovani, Ikona::varovani, Ikona::varovani,
                                              Ikona::informace}));
}

// A message box of the engine lets further events in, as a modal loop does. They must wait
// until the event that showed the box is done, so polls never nest.
class VnorenyHost : public ZaznamovyHost {
  public:
    // Set after construction, since the engine itself needs the host first. It is not owned, and
    // it must be set before `vnorenyBlok` is filled.
    Zavod* zavod = nullptr;
    std::string vnorenyBlok;
    std::string kolaBehemZpravy;

    void zprava(const std::string& text, const std::string& titulek, Ikona ikona) override {
        ZaznamovyHost::zprava(text, titulek, ikona);
        if (!vnorenyBlok.empty()) {
            // The block is emptied before the call, so a message shown from inside it cannot send
            // it again and recurse.
            zavod->cteni(0, std::exchange(vnorenyBlok, {}));
            zavod->hodiny(99999);
            // Read while the box still counts as open; an engine that handled the poll at once
            // would already show the lap.
            kolaBehemZpravy = zavod->stav().TabulkaVysledku[1][SLOUPEC_KOLA];
        }
    }
};

TEST(HlaseniZavodu, UdalostBehemZpravyPockaNaKonecTe) {
    const Nastaveni n = test::nastaveniScenare({});
    VnorenyHost host;
    Zavod zavod(host, n);
    host.zavod = &zavod;
    zavod.vyplnPocatecniRadky();
    const auto cti = [&](std::vector<Prujezd> p) {
        zavod.cteni(0, blokCteni(p, zavod.stav().ZaznamKanalu));
    };
    cti({{1, 1000}, {2, 1000}});
    zavod.start(0);
    cti({{1, 2000}, {2, 2000}});
    cti({{1, 6000}});
    zavod.akce(0, 3101);
    cti({{1, 10000}});  // disqualified
    host.vyzvedni();

    // Adam's crossing brings the message; Bára's lap arrives while it is open.
    auto ulozene = zavod.stav().ZaznamKanalu;
    // The nested poll is handled after Adam's crossing, so it has to repeat his 14000; with the
    // older time his record would look like another change.
    ulozene[0].CasPruchodu = 14000;  // the unit sends Adam's new time from now on
    host.vnorenyBlok = blokCteni({{2, 14500}}, ulozene);
    cti({{1, 14000}});
    EXPECT_EQ(host.kolaBehemZpravy, "0");
    EXPECT_EQ(zavod.stav().TabulkaVysledku[1][SLOUPEC_KOLA], "1");
    // Bára's lap sound and the title set by the clock tick come after the message, in the order in
    // which they arrived.
    const std::vector<std::string> poradi = {
        "zvuk soubory/nextRounds.wav", "zvuk soubory/beep.wav",
        "zprava informace: Závodník [Adam] již byl diskvalifikován! Prosím, opusťte závod.",
        "zvuk soubory/nextRounds.wav",
        "titulek ..:: Základní program modelové autodráhy Vorlenta ::.. VOLENá KOLA: 12 / čAS "
        "ZáVODU: 0:00:000"};
    EXPECT_EQ(host.vyzvedni(), poradi);
}

TEST(AkceZavodnika, GoNaTabuliZvyrazniRadek) {
    const Nastaveni n = test::nastaveniScenare({});
    ZaznamovyHost host;
    Zavod zavod(host, n);
    zavod.vyplnPocatecniRadky();
    const auto cti = [&](std::vector<Prujezd> p) {
        zavod.cteni(0, blokCteni(p, zavod.stav().ZaznamKanalu));
    };
    cti({{3, 1000}});
    zavod.start(0);
    cti({{3, 2000}});
    zavod.akce(0, 3105);
    cti({{3, 6000}});
    // The rest of the test makes sense just for a disqualified racer, and the crossing at 6000 is
    // what carried the request out.
    ASSERT_TRUE(zavod.stav().Diskvalifikovan[2]);
    zavod.tabule(0);
    // Drops the reports of the laps, so that what follows shows the effect of action 3104 alone.
    host.vyzvedniDeni();
    zavod.akce(0, 3104);
    EXPECT_EQ(host.vyzvedniDeni(), std::vector<std::string>{"radek k3"});
    EXPECT_EQ(zavod.stav().TabulkaVysledku[2][SLOUPEC_PORADI], "GO");
    // Index 2 is channel 3. The position already reads "GO", while the return itself is still
    // pending.
    EXPECT_TRUE(zavod.stav().CekajiciAkce[2].Navrat);
    EXPECT_EQ(zavod.titulekTabule(),
              "..:: Základní program modelové autodráhy Vorlenta ::.. VOLENá KOLA: 12");
}

}  // namespace
}  // namespace vorlenta
