/*
 * Checks how race events become lines of the JSON log and how they are read back. radekZaznamu
 * turns one event into a line and ctiRadekZaznamu turns a line back, given its number and the
 * log's version; the tests hold the two against each other, against literal text and against lines
 * that must be refused. CteckaZaznamu reads a whole stream by repeated calls of dalsi(), and its
 * tests cover joined polls, line numbers and damaged ends. Since dalsi() returns nothing both at
 * the end and on an error, the tests ask chyba() afterwards to tell the two apart.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ctenizaznamu.h"
#include "dekoder.h"
#include "nastaveni.h"
#include "radekzaznamu.h"

namespace vorlenta {
namespace {

// Builds a 256-byte text holding each byte value once, in rising order. It takes in NUL, the
// quote, the backslash, CR, LF and the bytes above 127, so a poll made of it reaches whatever the
// writer has to escape or encode.
std::string vsechnyBajty() {
    std::string bajty;
    // The counter is an int because a char cannot hold 256, so the condition would stay true and
    // the loop would not end.
    for (int b = 0; b < 256; ++b) {
        bajty += static_cast<char>(b);
    }
    return bajty;
}

// Gives a complete INI text, which the reader insists on: a settings line with a key missing is
// refused. The name set here puts quotes and accented letters into the text, so the settings lines
// built from it also test escaping.
std::string tovarniIni() {
    Nastaveni nastaveni;
    nastaveni.nastavTovarni();
    nastaveni[indexJmena(2)] = "Jiří \"Blesk\" Černý";
    return nastaveni.SestavTextNastaveni();
}

// A heat of a club evening with every field set: a B final that was voided once.
SdilenaRozjizdka rozjizdkaVecera() {
    RozjizdkaVecera r{.klic = "a1b2",
                      .nazev = "Klubový večer",
                      .datum = "2027-01-15",
                      .runda = 3,
                      .rozjizdka = 2,
                      .finale = 1,
                      .definice = "{\"nazev\":\"Klubový večer\",\"verze\":2}"};
    // Two places that are not neighbours are filled and the rest stay at their default, so a round
    // trip that packed the entries together or shifted them would not compare equal.
    r.ucastnici[0] = 12;
    r.ucastnici[3] = 7;
    r.zrusene.push_back({.zaznam = "zavod-2027-01-15_19-02-03.jsonl",
                         .cisloZavodu = 4,
                         .duvod = "Spadlé auto na startu"});
    return SdilenaRozjizdka(std::move(r));
}

// Builds a poll at the fixed time 700, which the literal lines in PresnyTvarRadku repeat. An empty
// odpoved stands for a poll whose answer is not known on its own line.
Udalost cteni(std::string data, std::optional<bool> odpoved) {
    return {.druh = DruhUdalosti::cteni, .t = 700, .data = std::move(data), .odpoved = odpoved};
}

// Round trip: each event in the list is written, read back and compared as a whole, so a field
// that is lost or altered on either side shows up here. A new kind of event or a new field needs
// an entry in this list to be covered.
TEST(RadekZaznamu, KazdaUdalostSePrecteTakJakSeZapsala) {
    // The values sit at the edges on purpose. The long poll has 256 + 256 + 124 = 636 bytes, a
    // full block, so it must be given without an answer: the writer drops one and the comparison
    // would fail. Times may be negative (-5) or beyond 32 bits (9'000'000'000'000), and the
    // penalty for channel 9 with a count of -3 shows that these two fields are not range-checked
    // when a penalty is read.
    const std::vector<Udalost> udalosti{
        {.druh = DruhUdalosti::nastaveni, .t = 0, .ini = tovarniIni()},
        {.druh = DruhUdalosti::nastaveni,
         .t = 0,
         .ini = tovarniIni(),
         .zavod = {.typ = TypZavodu::kvalifikace, .delkaMs = 120000, .nejkratsiKoloMs = 2500}},
        {.druh = DruhUdalosti::nastaveni,
         .ini = tovarniIni(),
         .zavod = {.typ = TypZavodu::trenink},
         .rychleCteni = true},
        {.druh = DruhUdalosti::nastaveni, .t = 2, .ini = tovarniIni(), .rychleCteni = true},
        {.druh = DruhUdalosti::nastaveni, .t = 3, .ini = tovarniIni(), .cisloZavodu = 2},
        {.druh = DruhUdalosti::nastaveni,
         .t = 4,
         .ini = tovarniIni(),
         .zavod = {.typ = TypZavodu::trenink, .delkaMs = 30000, .rozjizdka = rozjizdkaVecera()},
         .cisloZavodu = 3},
        {.druh = DruhUdalosti::nastaveni,
         .ini = tovarniIni(),
         .zavod = {.rozjizdka =
                       SdilenaRozjizdka(RozjizdkaVecera{.klic = "c", .runda = 1, .rozjizdka = 1})}},
        {.druh = DruhUdalosti::restart, .t = 1},
        cteni(vsechnyBajty(), false),
        cteni(vsechnyBajty() + vsechnyBajty() + std::string(124, '\xff'), std::nullopt),
        cteni("", true),
        {.druh = DruhUdalosti::start, .t = 9'000'000'000'000},
        {.druh = DruhUdalosti::tabule, .t = -5},
        {.druh = DruhUdalosti::ulityStart, .t = 4, .kanal = 8},
        {.druh = DruhUdalosti::akce, .t = 5, .id = 3100},
        {.druh = DruhUdalosti::akce, .t = 5, .id = 3115},
        {.druh = DruhUdalosti::hodiny, .t = 1131},
        {.druh = DruhUdalosti::preruseni, .t = 2000},
        {.druh = DruhUdalosti::pokracovani, .t = 3000},
        {.druh = DruhUdalosti::opravaKola, .t = 3100, .kanal = 8, .pocet = -1},
        {.druh = DruhUdalosti::opravaKola, .t = 3200, .kanal = 1, .pocet = 1},
        {.druh = DruhUdalosti::konec, .t = 99},
        {.druh = DruhUdalosti::odpoved, .t = 700, .odpoved = false},
        // The race director's penalties, as asked for: the engine refuses what makes no sense.
        {.druh = DruhUdalosti::nastaveni,
         .t = 4,
         .ini = tovarniIni(),
         .zavod = {.ulityStart = ReakceNaUlityStart::penalizace, .penalizaceUlitehoStartuS = 10}},
        {.druh = DruhUdalosti::nastaveni,
         .t = 4,
         .ini = tovarniIni(),
         .zavod = {.ulityStart = ReakceNaUlityStart::bezReakce}},
        {.druh = DruhUdalosti::penalizace,
         .t = 4000,
         .penalizace = {.druh = DruhPenalizace::cas,
                        .kanal = 2,
                        .pocet = 5,
                        .duvod = "Krácení \"šikany\"\t"}},
        {.druh = DruhUdalosti::penalizace,
         .t = 4100,
         .penalizace = {.druh = DruhPenalizace::kola, .kanal = 9, .pocet = -3, .duvod = ""}},
        {.druh = DruhUdalosti::penalizace,
         .t = 4200,
         .penalizace = {.druh = DruhPenalizace::varovani, .kanal = 1, .duvod = "Nebezpečná jízda"}},
        {.druh = DruhUdalosti::penalizace,
         .t = 4300,
         .penalizace = {.druh = DruhPenalizace::ulityStart, .kanal = 3, .pocet = 5}},
        {.druh = DruhUdalosti::zruseniPenalizace, .t = 4400, .cislo = 2},
        // Inputs given from afar carry who gave them.
        {.druh = DruhUdalosti::preruseni, .t = 5000, .kdo = "jezdec 2"},
        {.druh = DruhUdalosti::pokracovani, .t = 5100, .kdo = "tablet: Petr \"Šéf\""},
        {.druh = DruhUdalosti::opravaKola, .t = 5200, .kanal = 3, .pocet = 1, .kdo = "tablet: T"},
        {.druh = DruhUdalosti::akce, .t = 5300, .id = 3101, .kdo = "tablet: T"},
        {.druh = DruhUdalosti::penalizace,
         .t = 5400,
         .penalizace = {.druh = DruhPenalizace::cas, .kanal = 1, .pocet = 5, .duvod = "x"},
         .kdo = "tablet: T"},
        {.druh = DruhUdalosti::zruseniPenalizace, .t = 5500, .cislo = 1, .kdo = "tablet: T"},
    };
    for (const Udalost& udalost : udalosti) {
        // Without its own "verze" the line is read by the version passed to ctiRadekZaznamu, with
        // it by the number on the line. Both ways have to give the same event.
        for (const bool sVerzi : {false, true}) {
            const std::string radek = radekZaznamu(udalost, sVerzi);
            SCOPED_TRACE(radek);
            // The first line break is also the last character, so there is exactly one. A raw LF
            // from the poll data or the INI text would split the event into two lines of the log.
            ASSERT_EQ(radek.find('\n'), radek.size() - 1);
            EXPECT_EQ(radek.find("\"verze\":" + std::to_string(VERZE_ZAZNAMU)) != std::string::npos,
                      sVerzi);
            // The line break is cut off because the function takes a line without its end. The
            // current version is passed on so that a short poll without an answer, as in the lines
            // written here, is accepted.
            const auto precteny = ctiRadekZaznamu(
                std::string_view(radek).substr(0, radek.size() - 1), 1, VERZE_ZAZNAMU);
            EXPECT_EQ(precteny.chyba, "");
            // An empty optional compares unequal to an event, so a refused line fails here without
            // being dereferenced.
            EXPECT_EQ(precteny.udalost, udalost);
        }
    }
}

// Pins the exact bytes of the lines. The round trip would not notice a field renamed in the writer
// and the reader at once, yet such a change would make logs already written unreadable.
TEST(RadekZaznamu, PresnyTvarRadku) {
    EXPECT_EQ(radekZaznamu({.druh = DruhUdalosti::akce, .t = 12, .id = 3101}),
              "{\"t\":12,\"udalost\":\"akce\",\"id\":3101}\n");
    // The version comes first on the line. The 6 is spelled out instead of taken from
    // VERZE_ZAZNAMU, so raising the constant fails here until the expected text is changed too.
    EXPECT_EQ(radekZaznamu({.druh = DruhUdalosti::restart, .t = 0}, true),
              "{\"verze\":6,\"t\":0,\"udalost\":\"restart\"}\n");
    EXPECT_EQ(radekZaznamu({.druh = DruhUdalosti::preruseni, .t = 4}),
              "{\"t\":4,\"udalost\":\"preruseni\"}\n");
    EXPECT_EQ(radekZaznamu({.druh = DruhUdalosti::pokracovani, .t = 5}),
              "{\"t\":5,\"udalost\":\"pokracovani\"}\n");
    // The count is a signed JSON number, so taking a lap away is written as a bare -1.
    EXPECT_EQ(radekZaznamu({.druh = DruhUdalosti::opravaKola, .t = 6, .kanal = 3, .pocet = -1}),
              "{\"t\":6,\"udalost\":\"oprava_kola\",\"kanal\":3,\"pocet\":-1}\n");
    // Who gave an input is written only for one given from afar, last on its line.
    EXPECT_EQ(radekZaznamu({.druh = DruhUdalosti::preruseni, .t = 4, .kdo = "jezdec 2"}),
              "{\"t\":4,\"udalost\":\"preruseni\",\"kdo\":\"jezdec 2\"}\n");
    EXPECT_EQ(radekZaznamu({.druh = DruhUdalosti::opravaKola,
                            .t = 6,
                            .kanal = 3,
                            .pocet = -1,
                            .kdo = "tablet: Tablet 1"}),
              "{\"t\":6,\"udalost\":\"oprava_kola\",\"kanal\":3,\"pocet\":-1,"
              "\"kdo\":\"tablet: Tablet 1\"}\n");
    EXPECT_EQ(radekZaznamu({.druh = DruhUdalosti::ulityStart, .t = 3, .kanal = 2}),
              "{\"t\":3,\"udalost\":\"ulity_start\",\"kanal\":2}\n");
    // Bytes are code points: 0xE9 is U+00E9, written in UTF-8 as C3 A9.
    EXPECT_EQ(radekZaznamu(cteni(std::string("\0A\xE9\r\n", 5), false)),
              "{\"t\":700,\"udalost\":\"cteni\",\"data\":\"\\u0000A\xC3\xA9\\r\\n\","
              "\"odpoved\":\"ne\"}\n");
    // The poll is written before its question is asked; the answer follows on its own line,
    // and an unanswered question let the poll go on.
    EXPECT_EQ(radekZaznamu(cteni("x", std::nullopt)),
              "{\"t\":700,\"udalost\":\"cteni\",\"data\":\"x\"}\n");
    // The event has no odpoved set and the line still says "ano": the writer turns an empty answer
    // into Yes on an answer line, whereas on a poll line it leaves the field out.
    EXPECT_EQ(radekZaznamu({.druh = DruhUdalosti::odpoved, .t = 9}),
              "{\"t\":9,\"udalost\":\"odpoved\",\"odpoved\":\"ano\"}\n");
    // A full block asks nothing, so it has no answer.
    const std::string plny = radekZaznamu(cteni(std::string(DELKA_CTENI, '0'), false));
    // The event was given the answer No, so this shows that the writer goes by the length of the
    // data and not by whether an answer is set.
    EXPECT_EQ(plny.find("odpoved"), std::string::npos);
    // With everything but the INI text at its default, no other field appears. The next cases each
    // add the one setting that differs.
    EXPECT_EQ(radekZaznamu({.druh = DruhUdalosti::nastaveni, .t = 1, .ini = "a=\r\n"}),
              "{\"t\":1,\"udalost\":\"nastaveni\",\"ini\":\"a=\\r\\n\"}\n");
    // Fast reading is written only where it is on, so the lines of other races stay as they were.
    EXPECT_EQ(
        radekZaznamu({.druh = DruhUdalosti::nastaveni, .t = 1, .ini = "", .rychleCteni = true}),
        "{\"t\":1,\"udalost\":\"nastaveni\",\"ini\":\"\",\"rychle_cteni\":true}\n");
    // The race's own settings only where they differ from a lap race with every crossing.
    EXPECT_EQ(radekZaznamu({.druh = DruhUdalosti::nastaveni,
                            .t = 1,
                            .ini = "a=\r\n",
                            .zavod = {.typ = TypZavodu::naCas, .delkaMs = 300000}}),
              "{\"t\":1,\"udalost\":\"nastaveni\",\"ini\":\"a=\\r\\n\",\"typ\":\"na_cas\","
              "\"delka\":300000}\n");
    // The type stays at its default here, so "typ" and "delka" are left out although another
    // setting of the race is written. Each field is decided on its own.
    EXPECT_EQ(radekZaznamu({.druh = DruhUdalosti::nastaveni,
                            .t = 1,
                            .ini = "a=\r\n",
                            .zavod = {.nejkratsiKoloMs = 1500}}),
              "{\"t\":1,\"udalost\":\"nastaveni\",\"ini\":\"a=\\r\\n\","
              "\"nejkratsi_kolo\":1500}\n");
}

// Covers lines that the writer would not produce but the reader must accept, and the rules that
// depend on the version of the log.
TEST(RadekZaznamu, CoSeJesteprijima) {
    // No version is passed, so a line without its own "verze" is read by the rules from before
    // version 2, where a short poll must carry its answer.
    const auto cti = [](std::string_view radek) { return ctiRadekZaznamu(radek, 1); };
    // Other field order, extra fields, a CR before the "\n", "verze" on any line.
    auto precteny = cti("{\"udalost\":\"hodiny\",\"x\":[1,{}],\"t\":7,\"verze\":1}\r");
    ASSERT_TRUE(precteny.udalost) << precteny.chyba;
    // The comparison covers the whole event, so the unknown field "x" and the trailing CR must
    // leave no trace in it.
    EXPECT_EQ(*precteny.udalost, (Udalost{.druh = DruhUdalosti::hodiny, .t = 7}));
    // An answer on a full block means nothing and is dropped.
    precteny = cti("{\"t\":1,\"udalost\":\"cteni\",\"data\":\"" + std::string(636, '1') +
                   "\",\"odpoved\":\"ne\"}");
    ASSERT_TRUE(precteny.udalost) << precteny.chyba;
    // The line says "ne", but with 636 bytes the poll is a full block, so the result has to be no
    // answer at all, not No.
    EXPECT_FALSE(precteny.udalost->odpoved);
    // From version 2 on a short poll comes without its answer, on its own line or in a log
    // whose first line says so.
    precteny = cti("{\"verze\":2,\"t\":1,\"udalost\":\"cteni\",\"data\":\"ab\"}");
    ASSERT_TRUE(precteny.udalost) << precteny.chyba;
    // The version found on the line is handed back along with the event, so that a caller can
    // apply it to later lines.
    EXPECT_EQ(precteny.verze, 2);
    EXPECT_FALSE(precteny.udalost->odpoved);
    // The same poll with no version on the line: the 2 passed as the third argument is what allows
    // the missing answer. The 5 is just the line number.
    precteny = ctiRadekZaznamu("{\"t\":1,\"udalost\":\"cteni\",\"data\":\"ab\"}", 5, 2);
    ASSERT_TRUE(precteny.udalost) << precteny.chyba;
    // Laps count only after the start from version 4 on, and the mends of the race clock, the
    // finishing lap and the gaps after a correction hold from version 5 on: the log's version,
    // or the line's own.
    const std::string nastaveni =
        radekZaznamu({.druh = DruhUdalosti::nastaveni, .ini = tovarniIni()});
    // This is a view into the text of nastaveni without its line break, so nastaveni must stay
    // alive and unchanged for as long as the view is used.
    const std::string_view bezKonce(nastaveni.data(), nastaveni.size() - 1);
    // One and the same line is read under each version, so the differences come from the version
    // alone. Version 4, for example, turns on kolaAzPoStartu and leaves the other three flags off;
    // version 5 turns on all four.
    for (const int verze : {1, 2, 3, 4, 5, 6}) {
        precteny = ctiRadekZaznamu(bezKonce, 1, verze);
        ASSERT_TRUE(precteny.udalost) << precteny.chyba;
        const NastaveniZavodu& zavod = precteny.udalost->zavod;
        EXPECT_EQ(zavod.kolaAzPoStartu, verze >= 4) << verze;
        EXPECT_EQ(zavod.hodinyStojiPoCili, verze >= 5) << verze;
        EXPECT_EQ(zavod.cilPosouvaOstatni, verze >= 5) << verze;
        EXPECT_EQ(zavod.ztratyPoOprave, verze >= 5) << verze;
    }
    // substr(1) drops the opening brace, so the new field takes its place at the start of the
    // object. The line says 5 and the log 4; ztratyPoOprave, which needs 5, shows that the line's
    // own version wins.
    precteny = ctiRadekZaznamu("{\"verze\":5," + std::string(bezKonce.substr(1)), 1, 4);
    ASSERT_TRUE(precteny.udalost) << precteny.chyba;
    EXPECT_TRUE(precteny.udalost->zavod.ztratyPoOprave);
    // The same precedence at the other threshold: the log's version 3 would leave kolaAzPoStartu
    // off, the line's 4 turns it on.
    precteny = ctiRadekZaznamu("{\"verze\":4," + std::string(bezKonce.substr(1)), 1, 3);
    ASSERT_TRUE(precteny.udalost) << precteny.chyba;
    EXPECT_TRUE(precteny.udalost->zavod.kolaAzPoStartu);
    // Deep nesting in an unknown field is neither a crash nor a refusal.
    const std::string hluboko(100000, '[');
    // The brackets are closed, so this is valid JSON nested 100000 deep. The refusal test has the
    // same depth left open, which must be reported as invalid JSON. A reader that used the call
    // stack for each level could overflow it on either.
    precteny = cti("{\"t\":1,\"udalost\":\"start\",\"x\":" + hluboko +
                   std::string(hluboko.size(), ']') + "}");
    EXPECT_TRUE(precteny.udalost) << precteny.chyba;
}

// A line and the reason expected for it. The reason is given without the "Řádek 7 záznamu: " in
// front and may be just the beginning of the message.
struct Odmitnuti {
    std::string radek;
    std::string zprava;
};

// A settings line with the given fields after its INI text.
// The field "vecer" with its required fields and these.
std::string vecer(const std::string& pole) {
    // "runda" is left out of the fixed part so that each case can give its own, good or bad. The
    // argument follows a comma, so it must not be empty, or the line would fail as invalid JSON
    // instead of for the tested reason.
    return R"("vecer":{"klic":"k","nazev":"n","datum":"d","rozjizdka":1,)" + pole + "}";
}

std::string nastaveniS(const std::string& pole) {
    std::string radek = radekZaznamu({.druh = DruhUdalosti::nastaveni, .ini = tovarniIni()});
    // The line ends with a brace and a line break, so size() - 2 is the position of the brace and
    // the new text goes just before it: a line ending in "} becomes one ending in ","delka":-1}.
    radek.insert(radek.size() - 2, "," + pole);
    // The line break is dropped because ctiRadekZaznamu is given a bare line.
    return radek.substr(0, radek.size() - 1);
}

// Lists the lines the reader must refuse. Besides the reason, the tests fix the path to a nested
// fault, as in "v poli "vecer": v poli "ucastnici": ...", so whoever reads the message can find
// the field.
TEST(RadekZaznamu, OdmitnutiSDuvodemACislemRadku) {
    // Cuts the INI text off where "BarevneSchema" begins, which removes that key and everything
    // behind it. The message is expected to name this key.
    const std::string iniBezKlice = [] {
        std::string ini = tovarniIni();
        return ini.substr(0, ini.find("BarevneSchema"));
    }();
    // Many cases stand one step outside a limit: 637 bytes, channels 0 and 9, ids 3099 and 3116,
    // and 9223372036854775808, one more than a signed 64-bit number holds. Version 7 gets a
    // message about the program's versions, while 0 gets the plain range message. A count of 2
    // fails the range -1 to 1, while 0 lies within it and needs a check of its own. These numbers
    // follow the reader's limits, so a new version or action id changes them.
    const std::vector<Odmitnuti> pripady{
        {"", "je prázdný."},
        {"  \r", "je prázdný."},
        {"{\"t\":1,\"udalost\":\"start\"", "není platný JSON (chyba u bajtu "},
        {"{\"t\":1,\"udalost\":\"start\"}x", "není platný JSON"},
        {"{\"t\":1,\"udalost\":\"st\xff\"}", "není platný JSON"},
        {"{\"t\":1,\"udalost\":\"\\ud800\"}", "není platný JSON"},
        {std::string(100000, '['), "není platný JSON"},
        {"[1,2]", "není objekt JSON."},
        {"7", "není objekt JSON."},
        {"{\"udalost\":\"start\"}", "chybí pole \"t\"."},
        {"{\"t\":1}", "chybí pole \"udalost\"."},
        {"{\"t\":\"1\",\"udalost\":\"start\"}", "pole \"t\" musí být celé číslo."},
        {"{\"t\":1.5,\"udalost\":\"start\"}", "pole \"t\" musí být celé číslo."},
        {"{\"t\":null,\"udalost\":\"start\"}", "pole \"t\" musí být celé číslo."},
        {"{\"t\":9223372036854775808,\"udalost\":\"start\"}", "pole \"t\" musí ležet mezi"},
        {"{\"t\":1,\"udalost\":5}", "pole \"udalost\" musí být text."},
        {"{\"t\":1,\"udalost\":\"zavod\"}", "neznámá událost \"zavod\"."},
        {"{\"t\":1,\"udalost\":\"Start\"}", "neznámá událost \"Start\"."},
        {"{\"t\":1,\"udalost\":\"nastaveni\"}", "chybí pole \"ini\"."},
        {"{\"t\":1,\"udalost\":\"nastaveni\",\"ini\":[]}", "pole \"ini\" musí být text."},
        {"{\"t\":1,\"udalost\":\"nastaveni\",\"rychle_cteni\":1,\"ini\":\"\"}",
         "pole \"rychle_cteni\" musí být true nebo false."},
        {radekZaznamu({.druh = DruhUdalosti::nastaveni, .ini = iniBezKlice}),
         "v nastavení (pole \"ini\") chybí klíč \"BarevneSchema\"."},
        {"{\"t\":1,\"udalost\":\"cteni\"}", "chybí pole \"data\"."},
        {"{\"t\":1,\"udalost\":\"cteni\",\"data\":\"abc\"}", "chybí pole \"odpoved\"."},
        {"{\"t\":1,\"udalost\":\"cteni\",\"data\":\"\",\"odpoved\":true}",
         "pole \"odpoved\" musí být text."},
        {"{\"t\":1,\"udalost\":\"cteni\",\"data\":\"\",\"odpoved\":\"yes\"}",
         "pole \"odpoved\" musí být \"ano\" nebo \"ne\"."},
        {"{\"t\":1,\"udalost\":\"cteni\",\"data\":\"a\\u0100\",\"odpoved\":\"ano\"}",
         "pole \"data\" obsahuje znak s kódem nad 255"},
        {"{\"t\":1,\"udalost\":\"cteni\",\"data\":\"\xE2\x82\xAC\",\"odpoved\":\"ano\"}",
         "pole \"data\" obsahuje znak s kódem nad 255"},
        {"{\"t\":1,\"udalost\":\"cteni\",\"data\":\"" + std::string(637, '1') + "\"}",
         "pole \"data\" má 637 bajtů, jedno čtení jich má nejvýše 636."},
        {"{\"t\":1,\"udalost\":\"ulity_start\"}", "chybí pole \"kanal\"."},
        {"{\"t\":1,\"udalost\":\"ulity_start\",\"kanal\":0}",
         "pole \"kanal\" musí ležet mezi 1 a 8."},
        {"{\"t\":1,\"udalost\":\"ulity_start\",\"kanal\":9}",
         "pole \"kanal\" musí ležet mezi 1 a 8."},
        {"{\"t\":1,\"udalost\":\"ulity_start\",\"kanal\":\"1\"}",
         "pole \"kanal\" musí být celé číslo."},
        {"{\"t\":1,\"udalost\":\"akce\"}", "chybí pole \"id\"."},
        {"{\"t\":1,\"udalost\":\"akce\",\"id\":3099}", "pole \"id\" musí ležet mezi 3100 a 3115."},
        {"{\"t\":1,\"udalost\":\"akce\",\"id\":3116}", "pole \"id\" musí ležet mezi 3100 a 3115."},
        {"{\"t\":1,\"udalost\":\"akce\",\"id\":-3100}", "pole \"id\" musí ležet mezi 3100 a 3115."},
        {"{\"verze\":7,\"t\":1,\"udalost\":\"start\"}",
         "záznam má verzi 7, tento program čte verze 1 až 6."},
        {"{\"verze\":18446744073709551615,\"t\":1,\"udalost\":\"start\"}",
         "záznam má verzi 18446744073709551615"},
        {"{\"verze\":0,\"t\":1,\"udalost\":\"start\"}", "pole \"verze\" musí ležet mezi 1 a 6."},
        {"{\"t\":1,\"udalost\":\"oprava_kola\",\"pocet\":1}", "chybí pole \"kanal\"."},
        {"{\"t\":1,\"udalost\":\"oprava_kola\",\"kanal\":2}", "chybí pole \"pocet\"."},
        {"{\"t\":1,\"udalost\":\"oprava_kola\",\"kanal\":9,\"pocet\":1}",
         "pole \"kanal\" musí ležet mezi 1 a 8."},
        {"{\"t\":1,\"udalost\":\"oprava_kola\",\"kanal\":2,\"pocet\":0}",
         "pole \"pocet\" musí být 1 nebo -1."},
        {"{\"t\":1,\"udalost\":\"oprava_kola\",\"kanal\":2,\"pocet\":2}",
         "pole \"pocet\" musí ležet mezi -1 a 1."},
        {nastaveniS("\"typ\":\"rally\""),
         "pole \"typ\" musí být \"na_kola\", \"na_cas\", \"kvalifikace\" nebo \"trenink\"."},
        {nastaveniS("\"typ\":2"), "pole \"typ\" musí být text."},
        {nastaveniS("\"delka\":-1"), "pole \"delka\" musí ležet mezi 0 a 2147483647."},
        {nastaveniS("\"nejkratsi_kolo\":-1"),
         "pole \"nejkratsi_kolo\" musí ležet mezi 0 a 2147483647."},
        {nastaveniS("\"nejkratsi_kolo\":1.5"), "pole \"nejkratsi_kolo\" musí být celé číslo."},
        {nastaveniS("\"cislo_zavodu\":0"), "pole \"cislo_zavodu\" musí ležet mezi 1 a 2147483647."},
        {nastaveniS("\"vecer\":[]"), "pole \"vecer\" musí být objekt."},
        {nastaveniS("\"vecer\":{\"runda\":1,\"rozjizdka\":1}"),
         "v poli \"vecer\": chybí pole \"klic\"."},
        {nastaveniS(vecer("\"runda\":0")),
         "v poli \"vecer\": pole \"runda\" musí ležet mezi 1 a 2147483647."},
        {nastaveniS(vecer("\"runda\":1,\"finale\":\"AA\"")),
         "v poli \"vecer\": pole \"finale\" musí být písmeno A až Z."},
        {nastaveniS(vecer("\"runda\":1,\"ucastnici\":[{\"kanal\":9,\"id\":1}]")),
         "v poli \"vecer\": v poli \"ucastnici\": pole \"kanal\" musí ležet mezi 1 a 8."},
        {nastaveniS(vecer("\"runda\":1,\"zrusene\":[1]")),
         "v poli \"vecer\": pole \"zrusene\" musí být pole objektů."},
        {nastaveniS(vecer("\"runda\":1,\"definice\":\"x\"")),
         "v poli \"vecer\": pole \"definice\" musí být objekt."},
        {"{\"t\":1,\"udalost\":\"odpoved\"}", "chybí pole \"odpoved\"."},
        {"{\"t\":1,\"udalost\":\"odpoved\",\"odpoved\":\"snad\"}",
         "pole \"odpoved\" musí být \"ano\" nebo \"ne\"."},
        {"{\"verze\":\"1\",\"t\":1,\"udalost\":\"start\"}", "pole \"verze\" musí být celé číslo."},
        {nastaveniS("\"ulity_start\":\"trest\""),
         "pole \"ulity_start\" musí být \"otazka\", \"penalizace\" nebo \"bez_reakce\"."},
        {nastaveniS("\"ulity_start\":\"penalizace\",\"ulity_start_s\":61"),
         "pole \"ulity_start_s\" musí ležet mezi 1 a 60."},
        {"{\"t\":1,\"udalost\":\"penalizace\",\"kanal\":1,\"druh\":\"pokuta\",\"pocet\":5,"
         "\"duvod\":\"x\"}",
         "pole \"druh\" musí být \"cas\", \"kola\", \"varovani\" nebo \"ulity_start\"."},
        {"{\"t\":1,\"udalost\":\"penalizace\",\"druh\":\"cas\",\"pocet\":5,\"duvod\":\"x\"}",
         "chybí pole \"kanal\"."},
        {"{\"t\":1,\"udalost\":\"penalizace\",\"kanal\":1,\"druh\":\"cas\",\"duvod\":\"x\"}",
         "chybí pole \"pocet\"."},
        {"{\"t\":1,\"udalost\":\"penalizace\",\"kanal\":1,\"druh\":\"varovani\"}",
         "chybí pole \"duvod\"."},
        {"{\"t\":1,\"udalost\":\"zruseni_penalizace\"}", "chybí pole \"cislo\"."},
        {"{\"t\":1,\"udalost\":\"preruseni\",\"kdo\":2}", "pole \"kdo\" musí být text."},
    };
    for (const auto& [radek, zprava] : pripady) {
        // Some of the lines are very long, one of them 100000 brackets, so a failure prints no
        // more than the first 200 characters.
        SCOPED_TRACE(radek.substr(0, 200));
        const auto precteny = ctiRadekZaznamu(radek, 7);
        EXPECT_FALSE(precteny.udalost);
        // rfind with position 0 looks for a match at the very start only, so this tests a prefix.
        // Cases can therefore leave out details at the end, such as the byte at which the JSON
        // parser gave up.
        EXPECT_EQ(precteny.chyba.rfind("Řádek 7 záznamu: " + zprava, 0), 0u) << precteny.chyba;
    }
}

TEST(CteckaZaznamu, CteRadekPoRadkuAZastaviSeNaChybe) {
    // The fourth line is valid JSON but lacks "udalost", and a good line follows it. The reader
    // must stop at the fault and not skip to the fifth line.
    std::istringstream vstup(radekZaznamu({.druh = DruhUdalosti::start, .t = 1}, true) +
                             radekZaznamu({.druh = DruhUdalosti::konec, .t = 2}) +
                             radekZaznamu({.druh = DruhUdalosti::hodiny, .t = 3}) + "{\"t\":4}\n" +
                             radekZaznamu({.druh = DruhUdalosti::hodiny, .t = 5}));
    CteckaZaznamu ctecka(vstup);
    std::vector<std::int64_t> casy;
    while (const auto udalost = ctecka.dalsi()) {
        casy.push_back(udalost->t);
    }
    EXPECT_EQ(casy, (std::vector<std::int64_t>{1, 2, 3}));  // lines after "konec" count too
    // The loop above ends in the same way at a fault and at the end of the log; the text in
    // chyba() is what marks it as a fault.
    EXPECT_EQ(ctecka.chyba(), "Řádek 4 záznamu: chybí pole \"udalost\".");
    EXPECT_EQ(ctecka.cisloRadku(), 4u);
    // A further call after an error still gives nothing, although the fifth line could be read.
    EXPECT_FALSE(ctecka.dalsi());
}

// A last line that is complete JSON counts even without a line break. Compare
// UseknutyPosledniRadek, where the last line is not complete.
TEST(CteckaZaznamu, PosledniRadekBezKonceARadekPrilisDlouhy) {
    std::istringstream bezKonce("{\"t\":1,\"udalost\":\"start\"}\n{\"t\":2,\"udalost\":\"konec\"}");
    CteckaZaznamu ctecka(bezKonce);
    EXPECT_TRUE(ctecka.dalsi());
    EXPECT_TRUE(ctecka.dalsi());
    EXPECT_FALSE(ctecka.dalsi());
    // An empty chyba() after dalsi() has returned nothing means that the log simply ended.
    EXPECT_EQ(ctecka.chyba(), "");

    std::istringstream prazdny("");
    // An empty log gives no event on the very first call.
    EXPECT_FALSE(CteckaZaznamu(prazdny).dalsi());

    // One byte over the limit and made of spaces only. A shorter line like this would be refused
    // as empty, so the message expected below shows that the length is what decides.
    std::istringstream dlouhy("{\"t\":1,\"udalost\":\"start\"}\n" +
                              std::string(NEJDELSI_RADEK_ZAZNAMU + 1, ' ') + "\n");
    CteckaZaznamu ctecka2(dlouhy);
    EXPECT_TRUE(ctecka2.dalsi());
    EXPECT_FALSE(ctecka2.dalsi());
    EXPECT_EQ(ctecka2.chyba(), "Řádek 2 záznamu je delší než 16777216 bajtů.");
}

// Since version 2 a short poll's answer comes on the next line; the reader hands the two on as
// one poll, as version 1 wrote it, and a line in between keeps its own number.
TEST(CteckaZaznamu, OdpovedNaDalsimRadkuPatriKCteni) {
    // Made before the local variable cteni below, which hides the helper function of the same name
    // for the rest of the test.
    const Udalost kratke = cteni("ab", std::nullopt);
    // The lines are: 1 start, 2 poll, 3 its answer No, 4 poll, 5 clock, 6 poll, 7 its answer Yes.
    // So one poll has no answer, and the last answer is also the end of the log.
    std::istringstream vstup(
        radekZaznamu({.druh = DruhUdalosti::start, .t = 1}, true) + radekZaznamu(kratke) +
        radekZaznamu({.druh = DruhUdalosti::odpoved, .t = 800, .odpoved = false}) +
        radekZaznamu(kratke) + radekZaznamu({.druh = DruhUdalosti::hodiny, .t = 900}) +
        radekZaznamu(kratke) + radekZaznamu({.druh = DruhUdalosti::odpoved, .t = 950}));
    CteckaZaznamu ctecka(vstup);
    std::vector<std::pair<std::optional<bool>, std::size_t>> cteni;
    std::vector<std::size_t> radkyHodin;
    // The line number is taken right after each dalsi(), as it belongs to the event just returned.
    // To join a poll with its answer the reader has to look at the following line, and that must
    // not show in the number.
    while (const auto udalost = ctecka.dalsi()) {
        if (udalost->druh == DruhUdalosti::cteni) {
            cteni.emplace_back(udalost->odpoved, ctecka.cisloRadku());
        } else if (udalost->druh == DruhUdalosti::hodiny) {
            radkyHodin.push_back(ctecka.cisloRadku());
        }
    }
    EXPECT_EQ(ctecka.chyba(), "");
    EXPECT_EQ(cteni, (std::vector<std::pair<std::optional<bool>, std::size_t>>{
                         {false, 2}, {std::nullopt, 4}, {true, 6}}));
    // The clock line was looked at while the reader sought an answer to the poll before it. It
    // must still come out, once, under its own number 5.
    EXPECT_EQ(radkyHodin, std::vector<std::size_t>{5});

    // An answer after something other than a short poll is an error at the answer's own line; the
    // event before it has already been handed out.
    std::istringstream osamela(radekZaznamu({.druh = DruhUdalosti::start, .t = 1}, true) +
                               radekZaznamu({.druh = DruhUdalosti::odpoved, .t = 2}));
    CteckaZaznamu ctecka2(osamela);
    EXPECT_TRUE(ctecka2.dalsi());
    EXPECT_FALSE(ctecka2.dalsi());
    EXPECT_EQ(ctecka2.chyba(),
              "Řádek 2 záznamu: odpověď nenásleduje po krátkém čtení, na které "
              "by odpovídala.");
}

// What a power cut leaves: the last line cut in the middle is left out with a word, everything
// before it is read; the same damage on an earlier line stays an error.
TEST(CteckaZaznamu, UseknutyPosledniRadek) {
    // Two whole lines that have to be read whatever follows them. The first carries the version,
    // which lets the short poll below stand without its answer.
    const std::string zacatek = radekZaznamu({.druh = DruhUdalosti::start, .t = 1}, true) +
                                radekZaznamu({.druh = DruhUdalosti::hodiny, .t = 2});
    // In the third ending a whole poll comes before the cut line. Looking for its answer, the
    // reader meets the damage while still holding the poll, and must hand the poll out all the
    // same.
    for (const std::string& konec : {std::string("{\"t\":3,\"udal"), std::string("{"),
                                     radekZaznamu(cteni("ab", std::nullopt)) + "{\"t\":4"}) {
        std::istringstream vstup(zacatek + konec);
        CteckaZaznamu ctecka(vstup);
        int udalosti = 0;
        while (ctecka.dalsi()) {
            ++udalosti;
        }
        EXPECT_EQ(ctecka.chyba(), "");
        // The length tells the endings apart: the first two have 12 and 1 characters and add no
        // event to the two in zacatek, while the third has well over 20 and adds its poll, which
        // makes 3.
        EXPECT_EQ(udalosti, konec.size() > 20 ? 3 : 2) << konec;
        // The cut is reported through useknuto() and not through chyba(), so a caller can go on
        // with the events it has and still mention the loss.
        EXPECT_NE(ctecka.useknuto().find("Poslední řádek záznamu"), std::string::npos);
    }
    std::istringstream uprostred(zacatek + "{\"t\":3,\"udal\n" +
                                 radekZaznamu({.druh = DruhUdalosti::hodiny, .t = 4}));
    CteckaZaznamu ctecka(uprostred);
    // The events do not matter here; the loop only drives the reader to the point where it stops.
    while (ctecka.dalsi()) {
    }
    EXPECT_EQ(ctecka.chyba().rfind("Řádek 3 záznamu: není platný JSON", 0), 0u);
    EXPECT_EQ(ctecka.useknuto(), "");
}

}  // namespace
}  // namespace vorlenta
