// The race as the live results give it out: a table of race states against the JSON expected,
// the gap texts of the board read as numbers, and the laps of the current race.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "kolazavodu.h"
#include "snimkyzavodu.h"
#include "stavjson.h"
#include "vydavatelstavu.h"

using namespace vorlenta;
using namespace vorlenta::test;
using json = JsonZive;

namespace {

// Every field of `ocekavany` is in `skutecny` with the same value; arrays have as many items.
// So each case names what it is about, and the first pins every field's name.
void porovnej(const json& skutecny, const json& ocekavany, const std::string& cesta = "") {
    // The walk follows the expected value, so a field found only in `skutecny` passes unseen. An
    // ASSERT leaves just the call it stands in: the callers go on with the next field, and one run
    // can report several differences.
    if (ocekavany.is_object()) {
        ASSERT_TRUE(skutecny.is_object()) << cesta;
        for (const auto& [klic, hodnota] : ocekavany.items()) {
            // Checked before the lookup below, as `[]` on a const object has no defined result for
            // a missing key. It also tells a field that is null from one that is absent.
            ASSERT_TRUE(skutecny.contains(klic)) << cesta << "/" << klic;
            porovnej(skutecny[klic], hodnota, cesta + "/" + klic);
        }
    } else if (ocekavany.is_array()) {
        ASSERT_TRUE(skutecny.is_array()) << cesta;
        // Equal sizes keep the index below within both arrays. They also make an expected `[]`
        // mean an empty list, while an expected `{}` would match an object with any fields.
        ASSERT_EQ(skutecny.size(), ocekavany.size()) << cesta;
        for (std::size_t i = 0; i < ocekavany.size(); ++i) {
            porovnej(skutecny[i], ocekavany[i], cesta + "/" + std::to_string(i));
        }
    } else {
        EXPECT_EQ(skutecny, ocekavany) << cesta;
    }
}

// One row of the table: `nazev` labels a failure, and `json` is text parsed only when the case
// runs. The snapshot is held by value, so the row outlives the locals of `pripady()`.
struct Pripad {
    const char* nazev;
    SnimekZavodu snimek;
    const char* json;
};

// Place 1 with 5 laps. Her best lap, 4480, is deliberately not the lowest of the three placed
// racers, so she leads without holding the race's best lap.
ZavodnikSnimku vedouci() {
    ZavodnikSnimku z = jezdec(2, "Eva Černá", 1, 5);
    z.posledniKolo = 4512;
    z.nejlepsiKolo = 4480;
    z.rychlost = 512;
    z.maxRychlost = 520;
    z.ztrata = "- průběžné vedení -";
    z.nadrz = 6;
    return z;
}

// Third and a lap down: the number before the bracket is the laps, so the gap reads as 1 lap and
// 7500 ms.
ZavodnikSnimku dojety() {
    ZavodnikSnimku z = jezdec(1, "Adam", 3, 4);
    z.posledniKolo = 5100;
    z.nejlepsiKolo = 4700;
    z.rychlost = 450;
    z.ztrata = "1 [ 0:07:500 ]";
    z.prapor = 6;
    return z;
}

ZavodnikSnimku druhy() {
    ZavodnikSnimku z = jezdec(4, "Bára", 2, 5);
    z.posledniKolo = 4470;
    // Lower than 4480 and 4700, so in the running race this becomes `nejlepsi_kolo_ms` and sets
    // `nejlepsi_zavodu` for channel 4 alone.
    z.nejlepsiKolo = 4470;
    // No number before the bracket means the same lap: 0 laps and 1250 ms, not a null lap count.
    z.ztrata = " [ 0:01:250 ]";
    return z;
}

// Place 0 is the point here: a plain sort by place would put him ahead of place 1, but the JSON
// has to list him after the placed racers.
ZavodnikSnimku diskvalifikovany() {
    ZavodnikSnimku z = jezdec(3, "Cyril", 0, 2);
    z.diskvalifikovan = true;
    z.ztrata = "- diskvalifikace -";
    z.prapor = 0;
    return z;
}

// Snapshots that need more than the helpers' arguments are built first; the rest are made inside
// the table. A case lists just the fields it is about, since `porovnej` ignores the others.
std::vector<Pripad> pripady() {
    SnimekZavodu konec = zavod(FazeZavodu::skoncil, {vedouci(), druhy()}, 90);
    // `zavodnici` is indexed by channel, not by the order given to `zavod`: slot 1 is channel 2,
    // the leader, and the expected JSON has `v_cili` true there and false for channel 4.
    konec.zavodnici[1].vCili = true;
    konec.zavodnici[1].prapor = 2;
    konec.casZavodu = 61234;
    SnimekZavodu naCas = zavod(FazeZavodu::bezi, {vedouci()}, 50);
    naCas.typ = TypZavodu::naCas;
    naCas.delkaMs = 120000;
    naCas.zbyvaMs = 58900;
    // Copied once the length is set, so it keeps 120000 ms and differs in the type, the time left
    // and the interruption.
    SnimekZavodu poCase = naCas;
    poCase.typ = TypZavodu::kvalifikace;
    // Zero time left is expected as null, where 58900 above comes out as a number.
    poCase.zbyvaMs = 0;
    poCase.prerusen = true;
    ZavodnikSnimku zeSoupisky = jezdec(2, "Eva Černá");
    // The photo's path must not reach the JSON: what is expected is `/fotka/2`, made from the
    // channel.
    zeSoupisky.identita = {.klic = "aa11", .barva = "#ff8800", .fotka = "/data/fotka-aa11.jpg"};
    return {
        {"ceka: every field of the race and of a racer, no lap yet",
         zavod(FazeZavodu::ceka, {jezdec(1, "Adam"), jezdec(3, "Cyril")}, 0),
         R"({"verze":1,
             "zavod":{"stav":"ceka","kol":12,"cas_ms":0,"cislo":0,"cislo_zavodu":0,
                      "typ":"na_kola","prerusen":false,"delka_ms":null,"zbyva_ms":null,
                      "nejlepsi_kolo_ms":null},
             "zavodnici":[
               {"kanal":1,"jmeno":"Adam","poradi":0,"kola":0,"posledni_ms":null,
                "nejlepsi_ms":null,"kmh":null,"max_kmh":null,"ztrata":"","ztrata_kol":null,
                "ztrata_ms":null,"nadrz":8,"prapor":1,"diskvalifikovan":false,"v_cili":false,
                "nejlepsi_zavodu":false,"barva":null,"fotka":null},
               {"kanal":3,"jmeno":"Cyril"}]})"},
        {"a racer of the club's roster: the colour, and the photo by channel, never its file",
         zavod(FazeZavodu::ceka, {zeSoupisky}, 0),
         R"({"zavodnici":[{"kanal":2,"barva":"#ff8800","fotka":"/fotka/2"}]})"},
        {"odpocet", zavod(FazeZavodu::odpocet, {jezdec(2, "Eva Černá")}, 7),
         R"({"zavod":{"stav":"odpocet","cislo":7,"cislo_zavodu":1},
             "zavodnici":[{"kanal":2,"jmeno":"Eva Černá"}]})"},
        {"bezi: in board order, a lapped racer, the race's best lap marked",
         zavod(FazeZavodu::bezi, {dojety(), vedouci(), druhy()}, 40),
         R"({"zavod":{"stav":"bezi","cislo":40,"nejlepsi_kolo_ms":4470},
             "zavodnici":[
               {"kanal":2,"poradi":1,"kola":5,"posledni_ms":4512,"nejlepsi_ms":4480,"kmh":512,
                "max_kmh":520,"ztrata":"- průběžné vedení -","ztrata_kol":null,"nadrz":6,
                "nejlepsi_zavodu":false},
               {"kanal":4,"poradi":2,"ztrata_kol":0,"ztrata_ms":1250,"nejlepsi_zavodu":true},
               {"kanal":1,"poradi":3,"kola":4,"ztrata":"1 [ 0:07:500 ]","ztrata_kol":1,
                "ztrata_ms":7500,"prapor":6}]})"},
        {"bezi: a disqualified racer after the placed ones",
         zavod(FazeZavodu::bezi, {diskvalifikovany(), vedouci()}, 41),
         R"({"zavodnici":[
               {"kanal":2,"poradi":1},
               {"kanal":3,"poradi":0,"diskvalifikovan":true,"ztrata":"- diskvalifikace -",
                "ztrata_kol":null,"ztrata_ms":null,"prapor":0}]})"},
        {"against the clock: the length and the time left", naCas,
         R"({"zavod":{"typ":"na_cas","delka_ms":120000,"zbyva_ms":58900}})"},
        {"the time is up: no time left, the race clock goes on; a track call", poCase,
         R"({"zavod":{"typ":"kvalifikace","delka_ms":120000,"zbyva_ms":null,"prerusen":true}})"},
        {"skoncil", konec,
         R"({"zavod":{"stav":"skoncil","cas_ms":61234,"cislo":90},
             "zavodnici":[{"kanal":2,"v_cili":true,"prapor":2},{"kanal":4,"v_cili":false}]})"},
    };
}

}  // namespace

TEST(StavJson, StavyZavodu) {
    for (const Pripad& p : pripady()) {
        // The paths printed by `porovnej` are alike from case to case; the trace adds which case
        // failed.
        SCOPED_TRACE(p.nazev);
        porovnej(stavJson(p.snimek), json::parse(p.json));
    }
}

TEST(StavJson, ZtrataZTextuTabule) {
    struct Text {
        const char* ztrata;
        // Laps, then milliseconds; nullopt for a text that carries no gap.
        std::optional<std::pair<int, int>> ocekavana;
    };
    // The time is minutes, seconds and thousandths: `1:02:003` is 60000 + 2000 + 3 = 62003 ms. The
    // last two rows have both brackets, but nothing between them or in the wrong order.
    const Text texty[] = {
        {"1 [ 0:07:500 ]", std::pair(1, 7500)},
        {" [ 0:01:250 ]", std::pair(0, 1250)},
        {"12 [ 1:02:003 ]", std::pair(12, 62003)},
        {"- průběžné vedení -", std::nullopt},
        {"- diskvalifikace -", std::nullopt},
        {"...", std::nullopt},
        {"", std::nullopt},
        {"[ ]", std::nullopt},
        {" ] [ ", std::nullopt},
    };
    for (const Text& t : texty) {
        SCOPED_TRACE(t.ztrata);
        const auto ztrata = ctiZtratu(t.ztrata);
        // Has to be an ASSERT: past it, a gap that was read means an expected one exists, so both
        // can be dereferenced below.
        ASSERT_EQ(ztrata.has_value(), t.ocekavana.has_value());
        if (ztrata) {
            EXPECT_EQ(ztrata->kol, t.ocekavana->first);
            EXPECT_EQ(ztrata->ms, t.ocekavana->second);
        }
    }
}

// The laps of the feed's reports, of the current race only: a restart and the next start
// each begin an empty list; `od` gives only the laps after the first N.
TEST(StavJson, KolaAktualnihoZavodu) {
    KolaZavodu kola;
    SnimekZavodu s = zavod(FazeZavodu::bezi, {jezdec(1, "Adam"), jezdec(2, "Eva")});
    // Two events in one report, of which just the lap may enter the list; the total of 2 further
    // down would be 3 if the other counted.
    s.deni = {kolo(1, 1, 4500, 1), {.druh = DruhDeni::radek, .radek = 0}};
    kola.pridej(s);
    // The new report replaces the events, so the first lap can now come only from what `kola` has
    // kept.
    s.deni = {kolo(2, 1, 4600, 2)};
    // A lap without a time still counts and is given with `cas_ms` null.
    s.deni[0].casKola.reset();
    kola.pridej(s);
    porovnej(json::parse(kola.json()), json::parse(R"({"verze":1,"cislo_zavodu":1,"pocet":2,
        "kola":[{"kanal":1,"jmeno":"Adam","kolo":1,"cas_ms":4500,"kmh":500,"poradi":1},
                {"kanal":2,"jmeno":"Eva","kolo":1,"cas_ms":null,"poradi":2}]})"));
    // `pocet` stays the total of 2 although one lap is returned, so a client can use it as its
    // next `od`.
    porovnej(json::parse(kola.json(1)),
             json::parse(R"({"pocet":2,"kola":[{"kanal":2,"jmeno":"Eva","kolo":1}]})"));
    porovnej(json::parse(kola.json(2)), json::parse(R"({"pocet":2,"kola":[]})"));
    // An `od` far beyond the total gives an empty list, just as one equal to it does.
    porovnej(json::parse(kola.json(500)), json::parse(R"({"pocet":2,"kola":[]})"));

    // Going back to waiting empties the list by itself, with no event in the report.
    s.faze = FazeZavodu::ceka;
    s.deni.clear();
    kola.pridej(s);
    porovnej(json::parse(kola.json()), json::parse(R"({"pocet":0,"kola":[]})"));

    s.faze = FazeZavodu::bezi;
    s.cisloZavodu = 2;
    s.deni = {kolo(2, 1, 4400, 1)};
    kola.pridej(s);
    porovnej(json::parse(kola.json()),
             json::parse(R"({"cislo_zavodu":2,"pocet":1,"kola":[{"kanal":2,"cas_ms":4400}]})"));
}

// A lap list filled on one thread while another reads it whole and in parts: each reader sees
// a list whose laps are those counted so far, in order (also under the thread sanitizer).
TEST(StavJson, KolaCteKdokoliBehemZavodu) {
    KolaZavodu kola;
    constexpr int KOL = 2000;
    std::thread zavodnik([&] {
        SnimekZavodu s = zavod(FazeZavodu::bezi, {jezdec(1, "Adam")});
        for (int i = 1; i <= KOL; ++i) {
            s.deni = {kolo(1, i, 4000 + i, 1)};
            kola.pridej(s);
        }
    });
    // Both the number of laps read so far and the `od` of the next request, so no lap is asked for
    // twice.
    std::size_t videno = 0;
    while (videno < KOL) {
        const json j = json::parse(kola.json(videno));
        for (const json& k : j["kola"]) {
            // With 5 laps seen, the next must be number 6; a lap lost, repeated or out of order
            // fails here.
            ASSERT_EQ(k["kolo"], static_cast<int>(++videno));
        }
        // Holds only if the total and the laps were taken at one moment: a lap added between the
        // two would make `pocet` larger. An empty part passes too, with the total unchanged.
        ASSERT_EQ(j["pocet"], videno);
    }
    zavodnik.join();
    EXPECT_EQ(json::parse(kola.json())["kola"].size(), static_cast<std::size_t>(KOL));
}

// A name that is not UTF-8 (typed in another code page) never stops the publishing thread:
// the state, its event and the laps carry U+FFFD in place of the bad byte.
TEST(StavJson, JmenoMimoUtf8) {
    VydavatelStavu vydavatel(std::chrono::milliseconds(0));
    KolaZavodu kola;
    // 0x9A is a continuation byte with no lead byte before it, hence not UTF-8. The escape ends at
    // `m`, which is no hex digit.
    SnimekZavodu s = zavod(FazeZavodu::bezi, {jezdec(1, "Ad\x9am", 1, 1)}, 3);
    s.deni = {kolo(1, 1, 4500, 1)};
    vydavatel.pridej(std::make_shared<const SnimekZavodu>(s));
    kola.pridej(s);
    // Waits up to 5 s for a change numbered above 0, which is the first one published.
    const VydaniPtr v = vydavatel.cekejNaZmenu(0, std::chrono::seconds(5));
    // EF BF BD is U+FFFD in UTF-8. The search is in the raw text, so it checks the very bytes sent
    // out.
    const std::string jmeno = "\"jmeno\":\"Ad\xEF\xBF\xBDm\"";
    EXPECT_NE(v->stav.find(jmeno), std::string::npos) << v->stav;
    EXPECT_NE(v->udalost.find(jmeno), std::string::npos);
    EXPECT_NE(kola.json().find(jmeno), std::string::npos) << kola.json();
}

// The club evening beside the race: the heat the race is from its settings, the next heat and
// the round's ranking from the evening the feed carries; a race outside an evening has no field,
// and a replayed heat (no evening carried) only its heat.
TEST(StavJson, KlubovyVecer) {
    SnimekZavodu s = zavod(FazeZavodu::bezi, {jezdec(1, "Adam")});
    // Outside an evening the field is absent, not null.
    EXPECT_FALSE(stavJson(s).contains("vecer"));

    // With the heat alone, the evening's name and date come from it, and `finale` 1 is given as
    // the letter B.
    s.rozjizdka = SdilenaRozjizdka(RozjizdkaVecera{.klic = "k",
                                                   .nazev = "Úterý",
                                                   .datum = "2027-01-19",
                                                   .runda = 3,
                                                   .rozjizdka = 2,
                                                   .finale = 1});
    // `[]` refers into a temporary that lives until the end of this statement, long enough for the
    // comparison.
    porovnej(stavJson(s)["vecer"], json::parse(R"({"nazev": "Úterý", "datum": "2027-01-19",
        "hotovo": false, "rozjizdka": {"runda": 3, "rozjizdka": 2, "finale": "B"},
        "pristi": null, "poradi_rundy": null})"));

    PrehledVecera p{.nazev = "Úterý",
                    .datum = "2027-01-19",
                    .pristiCislo = 7,
                    .celkem = 8,
                    .pristiRunda = 3,
                    .pristiRozjizdka = 2,
                    .pristiNazev = "Runda 3, Finále A",
                    .pristiText = "Příští rozjížďka 7 ze 8: 1 Eva, 2 Jan",
                    .pristiJezdci = {{1, "Eva"}, {2, "Jan"}},
                    .runda = 3,
                    .nazevRundy = "Runda 3",
                    .poradi = {{1, "Jan", "finále B"}}};
    // The heat set above stays in place; the evening now fills `pristi` and `poradi_rundy`, which
    // were null without it.
    s.vecer = std::make_shared<const PrehledVecera>(p);
    porovnej(stavJson(s)["vecer"], json::parse(R"({"nazev": "Úterý",
        "pristi": {"cislo": 7, "celkem": 8, "runda": 3, "rozjizdka": 2, "nazev": "Runda 3, Finále A",
                   "text": "Příští rozjížďka 7 ze 8: 1 Eva, 2 Jan",
                   "jezdci": [{"kanal": 1, "jmeno": "Eva"}, {"kanal": 2, "jmeno": "Jan"}]},
        "poradi_rundy": {"runda": 3, "nazev": "Runda 3", "konecne": false,
                         "poradi": [{"poradi": 1, "jmeno": "Jan", "hodnota": "finále B"}]}})"));
}
