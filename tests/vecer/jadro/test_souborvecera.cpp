/*
 * Checks that an evening survives being written as JSON and read back, and that a damaged file is
 * refused with an exact reason. One full evening exists both as an object and as text, so writing
 * and reading are each checked against a fixed form and not only against each other. The refused
 * files are mostly small edits of a minimal valid one, so each has a single thing wrong. Files of
 * version 1 must still load, while writing produces version 2. The last test adds what builds up
 * as the evening runs: heats run, voided heats and channel swaps.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "prepocetvecera.h"
#include "souborvecera.h"

namespace vorlenta {

namespace {

// Has to stay in step with TEXT_VECERA, which is the same evening as text. Values at their default
// do not all appear there: an empty name, a start from round 1 and `odstoupil` false are left out,
// whereas default points are written in full.
Vecer klubovyVecer() {
    Vecer v;
    v.nazev = "Klubový večer – leden";
    v.datum = "2027-01-15";
    v.kanalu = 4;
    v.odpocetS = 60;
    v.vysledek = VysledekVecera::soucetBodu;
    v.ucastnici = {{12, "Jan Novák", 1, false}, {7, "", 1, false}, {30, "Eva Černá", 2, true}};
    Runda trenink;
    trenink.typ = TypZavodu::trenink;
    trenink.delkaMs = 30000;
    trenink.format = FormatRozjizdek::podlePoradi;
    trenink.poradi = PravidloPoradi::nejlepsiKolo;
    Runda rotace;
    rotace.typ = TypZavodu::naCas;
    rotace.delkaMs = 30000;
    rotace.format = FormatRozjizdek::rotace;
    rotace.poradi = PravidloPoradi::kola;
    rotace.body = {5, 3, 1};
    Runda finale;
    finale.typ = TypZavodu::naKola;
    finale.kol = 5;
    finale.format = FormatRozjizdek::finale;
    finale.postup = 1;
    finale.nejvyseFinale = 2;
    finale.poradi = PravidloPoradi::finale;
    finale.nasazeni = 2;
    v.rundy = {trenink, rotace, finale};
    return v;
}

// Compared as a whole string, so field order, indentation and the newline at the end all matter.
const char* const TEXT_VECERA = R"({
  "verze": 1,
  "nazev": "Klubový večer – leden",
  "datum": "2027-01-15",
  "kanalu": 4,
  "odpocet_s": 60,
  "vysledek": "soucet_bodu",
  "ucastnici": [
    {
      "id": 12,
      "jmeno": "Jan Novák"
    },
    {
      "id": 7
    },
    {
      "id": 30,
      "jmeno": "Eva Černá",
      "od_rundy": 2,
      "odstoupil": true
    }
  ],
  "rundy": [
    {
      "typ": "trenink",
      "delka_ms": 30000,
      "format": "podle-poradi",
      "poradi": "nejlepsi_kolo",
      "body": [
        10,
        8,
        6,
        5,
        4,
        3,
        2,
        1
      ]
    },
    {
      "typ": "na_cas",
      "delka_ms": 30000,
      "format": "rotace",
      "poradi": "kola",
      "body": [
        5,
        3,
        1
      ]
    },
    {
      "typ": "na_kola",
      "kol": 5,
      "format": "finale",
      "postup": 1,
      "nejvyse_finale": 2,
      "poradi": "finale",
      "body": [
        10,
        8,
        6,
        5,
        4,
        3,
        2,
        1
      ],
      "nasazeni": 2
    }
  ]
}
)";

// The minimal file: what may be left out takes its default.
const char* const NEJMENSI =
    R"({"verze":1,"nazev":"Úterý","datum":"2024-02-29","kanalu":2,"ucastnici":[],)"
    R"("rundy":[{"typ":"na_kola","kol":10,"format":"najednou","poradi":"body"}]})";

// Swaps the first occurrence of `co` in the minimal file. The expectation catches an edit that no
// longer matches, for instance after NEJMENSI was reworded.
std::string zmen(const std::string& co, const std::string& zaCo) {
    std::string text = NEJMENSI;
    const std::size_t kde = text.find(co);
    EXPECT_NE(kde, std::string::npos) << co;
    return text.replace(kde, co.size(), zaCo);
}

// The same evening as the program writes it now: version 2, which reads every file of version 1.
std::string vNoveVerzi(std::string text) {
    const std::size_t kde = text.find("\"verze\": 1,");
    EXPECT_NE(kde, std::string::npos);
    // 11 is the length of "verze": 1, with its quotes, space and comma, so the new text replaces
    // exactly that field.
    return text.replace(kde, 11, "\"verze\": 2,");
}

}  // namespace

TEST(SouborVecera, TextJeDokumentovanyFormatATamAZpet) {
    EXPECT_EQ(textVecera(klubovyVecer()), vNoveVerzi(TEXT_VECERA));
    // Reading starts from the version 1 text, and writing the result again gives version 2 with
    // nothing else changed.
    const NactenyVecer zpet = vecerZTextu(TEXT_VECERA);
    ASSERT_TRUE(zpet.vecer) << zpet.chyba;
    EXPECT_EQ(textVecera(*zpet.vecer), vNoveVerzi(TEXT_VECERA));
    EXPECT_EQ(zpet.vecer->ucastnici[2].odRundy, 2);
    EXPECT_EQ(zpet.vecer->rundy[2].nasazeni, 2);
    EXPECT_EQ(zpet.vecer->rundy[1].body, (std::vector<int>{5, 3, 1}));
}

TEST(SouborVecera, VychoziHodnoty) {
    // Fields that are absent must come out as defined values: no countdown, the last round
    // deciding, the usual points, and -1 for a round without `nasazeni`.
    const NactenyVecer v = vecerZTextu(NEJMENSI);
    ASSERT_TRUE(v.vecer) << v.chyba;
    EXPECT_EQ(v.vecer->odpocetS, 0);
    EXPECT_EQ(v.vecer->vysledek, VysledekVecera::posledniRunda);
    EXPECT_EQ(v.vecer->rundy[0].body, VYCHOZI_BODY);
    EXPECT_EQ(v.vecer->rundy[0].nasazeni, -1);
    EXPECT_EQ(v.vecer->rundy[0].kol, 10);
}

TEST(SouborVecera, PoskozenySouborDavaDuvod) {
    // The whole message is compared. Byte positions count from 1 and point just past the end of a
    // cut text, so 40 bytes give byte 41. 29 February is valid in 2024 but not in 2023. The
    // largest `kol` does not fit a signed 64-bit integer and must be reported as out of range, not
    // wrapped to another number.
    const std::vector<std::pair<std::string, std::string>> pripady = {
        {"", "není platný JSON (bajt 1)."},
        {std::string(NEJMENSI).substr(0, 40), "není platný JSON (bajt 41)."},
        {"[1, 2]", "musí být objekt."},
        {zmen("\"verze\":1", "\"verze\":3"),
         "je z novější verze programu (verze 3, tento program zná verzi 2)."},
        {zmen("\"verze\":1,", ""), "chybí pole \"verze\"."},
        {zmen("\"kanalu\":2", "\"kanalu\":9"), "pole \"kanalu\" musí být celé číslo od 1 do 8."},
        {zmen("\"kanalu\":2", "\"kanalu\":\"2\""),
         "pole \"kanalu\" musí být celé číslo od 1 do 8."},
        {zmen("2024-02-29", "2023-02-29"), "pole \"datum\" musí být datum RRRR-MM-DD."},
        {zmen("\"nazev\":\"Úterý\"", "\"nazev\":\"\""), "pole \"nazev\" nesmí být prázdné."},
        {zmen("\"ucastnici\":[]", "\"ucastnici\":[{\"id\":1},{\"id\":1}]"),
         "účastník 2: id 1 už má jiný účastník."},
        {zmen("\"ucastnici\":[]", "\"ucastnici\":[{\"id\":1,\"jmneo\":\"X\"}]"),
         "účastník 1: neznámé pole \"jmneo\"."},
        {zmen("\"format\":\"najednou\"", "\"format\":\"vsichni\""),
         "runda 1: pole \"format\" musí být \"najednou\", \"rotace\", \"podle-poradi\" nebo "
         "\"finale\"."},
        {zmen("\"kol\":10", "\"delka_ms\":1000"), "runda 1: chybí pole \"kol\"."},
        {zmen("\"typ\":\"na_kola\",\"kol\":10", "\"typ\":\"na_cas\""),
         "runda 1: chybí pole \"delka_ms\"."},
        {zmen("\"poradi\":\"body\"", "\"poradi\":\"body\",\"postup\":1"),
         "runda 1: pole \"postup\" a \"nejvyse_finale\" platí jen pro formát \"finale\"."},
        {zmen("\"poradi\":\"body\"", "\"poradi\":\"body\",\"body\":[]"),
         "runda 1: pole \"body\" musí být seznam 1 až 100 celých čísel."},
        {zmen("\"poradi\":\"body\"", "\"poradi\":\"body\",\"body\":[10,-1]"),
         "runda 1: pole \"body\" smí mít jen celá čísla od 0 do 1000."},
        {zmen("\"poradi\":\"body\"", "\"poradi\":\"body\",\"nasazeni\":1"),
         "runda 1: pole \"nasazeni\" musí být celé číslo od 0 do 0."},
        {zmen("\"kol\":10", "\"kol\":18446744073709551615"),
         "runda 1: pole \"kol\" musí být celé číslo od 1 do 100000."},
    };
    for (const auto& [text, chyba] : pripady) {
        const NactenyVecer v = vecerZTextu(text);
        // Neither half is enough alone: a refused file must give no evening as well as the right
        // reason.
        EXPECT_FALSE(v.vecer) << text;
        EXPECT_EQ(v.chyba, chyba) << text;
    }
}

TEST(SouborVecera, UlozeniANacteniSouboru) {
    const std::string cesta = std::string(VORLENTA_VYSTUPY_TESTU) + "/vecer.json";
    // ulozVecer returns an empty string on success and the reason otherwise.
    ASSERT_EQ(ulozVecer(cesta, klubovyVecer()), "");
    const NactenyVecer v = nactiVecer(cesta);
    ASSERT_TRUE(v.vecer) << v.chyba;
    EXPECT_EQ(textVecera(*v.vecer), vNoveVerzi(TEXT_VECERA));

    const std::string chybi = std::string(VORLENTA_VYSTUPY_TESTU) + "/neni.json";
    // rfind from position 0 tests for a prefix only, as the system's own reason follows and its
    // wording differs between platforms.
    EXPECT_EQ(nactiVecer(chybi).chyba.rfind("Soubor večera " + chybi + " nelze otevřít: ", 0), 0U)
        << nactiVecer(chybi).chyba;
    const std::string poskozeny = std::string(VORLENTA_VYSTUPY_TESTU) + "/poskozeny.json";
    // The stream is a temporary, closed at the end of this statement, so the 200 bytes are on disk
    // before nactiVecer opens the file.
    std::ofstream(poskozeny, std::ios::binary) << std::string(TEXT_VECERA).substr(0, 200);
    EXPECT_EQ(nactiVecer(poskozeny).chyba,
              "Soubor večera " + poskozeny + ": není platný JSON (bajt 201).");
    // The directory is missing, and a save that fails has to say so to its caller.
    EXPECT_NE(ulozVecer(std::string(VORLENTA_VYSTUPY_TESTU) + "/neni/vecer.json", klubovyVecer()),
              "");
}

// The evening as it runs: its key, the heats run with their results (a final, a disqualified
// racer, a lap of unknown time) and a voided heat with its reason, kept and read back whole.
TEST(SouborVecera, OdjeteAZruseneRozjizdkyTamAZpet) {
    Vecer v = klubovyVecer();
    v.klic = "3f9a";
    // Rounds count from 0 in memory but from 1 in the file, where a `runda` of 4 is refused with
    // the range 1 to 1 for an evening of one round.
    v.odjete.push_back(
        {.runda = 0,
         .zaznam = "zavod-2027-01-15_19-00-00.jsonl",
         .cisloZavodu = 1,
         .vysledek = {
             .finale = -1,
             .jezdci = {{.ucastnik = 12,
                         .kanal = 1,
                         .poradi = 1,
                         .kola = 7,
                         .soucetCasu = 30123,
                         .nejlepsiKolo = 4012,
                         .druheKolo = 4100},
                        {.ucastnik = 7, .kanal = 2, .diskvalifikovan = true, .kola = 3}}}});
    // Leaves out the log, the position and the times, so the absent values must survive the trip
    // too. `finale` 1 is the final B; the file holds finals as letters.
    v.odjete.push_back(
        {.runda = 2, .vysledek = {.finale = 1, .jezdci = {{.ucastnik = 7, .kanal = 4}}}});
    v.zrusene.push_back({.runda = 0,
                         .zaznam = "zavod-2027-01-15_18-50-00.jsonl",
                         .cisloZavodu = 2,
                         .duvod = "Auto na startu spadlo"});
    v.vymeny.push_back({.runda = 1, .rozjizdka = 3, .a = 12, .b = 7});
    const NactenyVecer zpet = vecerZTextu(textVecera(v));
    ASSERT_TRUE(zpet.vecer) << zpet.chyba;
    EXPECT_EQ(textVecera(*zpet.vecer), textVecera(v));
    // Equal texts alone would miss a field that writing drops both times, so the heats are
    // compared in memory as well.
    EXPECT_TRUE(stejneOdjete(*zpet.vecer, v));
    EXPECT_EQ(zpet.vecer->odjete[1].vysledek.finale, 1);
    EXPECT_EQ(zpet.vecer->zrusene[0].duvod, "Auto na startu spadlo");
    // odjeteRund sorts the heats by round, with the round's index from 0 as the position; the
    // single final is found under 2.
    EXPECT_EQ(odjeteRund(*zpet.vecer)[2].size(), 1U);
    ASSERT_EQ(zpet.vecer->vymeny.size(), 1U);
    EXPECT_EQ(zpet.vecer->vymeny[0].rozjizdka, 3U);
    EXPECT_EQ(zpet.vecer->vymeny[0].b, 7);
    // The definition a heat's log carries has the program, not the heats.
    const NactenyVecer definice = vecerZTextu(definiceVecera(v));
    ASSERT_TRUE(definice.vecer) << definice.chyba;
    EXPECT_TRUE(definice.vecer->odjete.empty());
    EXPECT_EQ(definice.vecer->klic, "3f9a");

    // A reason names the list, the item counted from 1 and, inside a heat, the racer too. Swapping
    // an entrant with itself is refused, hence the pair 3, 3.
    const std::vector<std::pair<std::string, std::string>> pripady = {
        {R"("odjete":[{"runda":4,"jezdci":[]}])",
         "odjetá rozjížďka 1: pole \"runda\" musí být celé číslo od 1 do 1."},
        {R"("odjete":[{"runda":1,"jezdci":[{"id":1,"kanal":9,"kola":1}]}])",
         "odjetá rozjížďka 1: jezdec 1: pole \"kanal\" musí být celé číslo od 1 do 8."},
        {R"("odjete":[{"runda":1,"finale":"AB","jezdci":[]}])",
         "odjetá rozjížďka 1: pole \"finale\" musí být písmeno A až Z."},
        {R"("zrusene":[{"runda":1,"proc":"x"}])", "zrušená rozjížďka 1: neznámé pole \"proc\"."},
        {R"("vymeny":[{"runda":1,"rozjizdka":1,"id":[3,3]}])",
         "výměna kanálů 1: pole \"id\" musí být dvě různá celá čísla."},
    };
    for (const auto& [pole, chyba] : pripady) {
        // The extra list goes in right after the empty entrants, which keeps the text valid JSON,
        // so the refusal comes from the field itself.
        const std::string text = zmen("\"ucastnici\":[]", "\"ucastnici\":[]," + pole);
        const NactenyVecer nacteny = vecerZTextu(text);
        EXPECT_FALSE(nacteny.vecer) << text;
        EXPECT_EQ(nacteny.chyba, chyba) << text;
    }
}

}  // namespace vorlenta
