/*
 * Checks the way from a race snapshot to the broker without any network. Track names are tested
 * first, since they become a topic level. ZpravyZavodu then turns snapshots into numbered lap and
 * event messages plus a retained state, and FrontaVysilani holds messages until they are
 * confirmed. The queue tests play the connection by hand: they take messages, confirm some, report
 * a disconnection and look at what is given again.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "frontavysilani.h"
#include "snimkyzavodu.h"
#include "stavjson.h"
#include "tematavysilani.h"
#include "zpravyzavodu.h"

using namespace vorlenta;
using namespace vorlenta::test;
using json = nlohmann::json;

namespace {

TEST(NazevTrati, JenTextBezOddelovacuTemat) {
    struct Pripad {
        std::string nazev;
        bool platny;
    };
    // The limit is 40 characters: forty x pass, 20 + 20 + 1 = 41 do not. The name with a zero byte
    // needs its explicit length 3, or the string would end after "A".
    const Pripad pripady[] = {
        {"A", true},
        {"Dráha 2", true},
        {"Žluťoučká-trať_3.kolo", true},
        {std::string(40, 'x'), true},
        {std::string(20, 'x') + std::string(20, 'x') + "y", false},
        {"", false},
        {"A/B", false},
        {"vše+", false},
        {"#", false},
        {"$SYS", false},
        {" A", false},
        {"A ", false},
        {"A\tB", false},
        {std::string("A\0B", 3), false},
        {"\xc3\x28", false},  // a broken UTF-8 sequence
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(chybaNazvuTrati(p.nazev).empty(), p.platny) << p.nazev;
    }
    // Forty Czech characters are forty, not eighty bytes' worth.
    std::string ceska;
    // Each ř takes two bytes in UTF-8, so this name is 80 bytes long and still valid.
    for (int i = 0; i < 40; ++i) {
        ceska += "ř";
    }
    EXPECT_EQ(chybaNazvuTrati(ceska), "");
    EXPECT_EQ(temaTrati("Dráha 2", TEMA_KOLA), "vorlenta/Dráha 2/kola");
}

// A race with Adam and Eva: the start signal, a lap of Eva's (the race's best), a correction of
// Adam's laps, a deslot and Eva's finish, each as the broker gets it.
TEST(ZpravyZavodu, KolaOpravyUdalostiAStav) {
    // One object serves the whole test because it carries the message counter and the last state
    // from snapshot to snapshot.
    ZpravyZavodu zpravy("A");
    SnimekZavodu s =
        zavod(FazeZavodu::bezi, {jezdec(1, "Adam", 2, 1), jezdec(2, "Eva Černá", 1, 2)});
    Deni start;
    start.druh = DruhDeni::start;
    start.t = 100;
    Deni kolo2 = kolo(2, 2, 4512, 1);
    kolo2.nejlepsiZavodu = true;
    kolo2.t = 5000;
    Deni oprava;
    oprava.druh = DruhDeni::opravaKola;
    // radek is a zero-based index into the racers, while the messages carry the channel: row 0
    // comes out as channel 1, Adam.
    oprava.radek = 0;
    oprava.kolo = 2;
    oprava.pocet = 1;
    oprava.t = 5100;
    Deni radek;  // a changed row is no event
    radek.radek = 1;
    Deni vyjeti;
    vyjeti.druh = DruhDeni::vyjeti;
    vyjeti.radek = 0;
    vyjeti.pocet = 2;
    vyjeti.t = 5200;
    Deni cil;
    cil.druh = DruhDeni::cil;
    cil.radek = 1;
    cil.kolo = 2;
    cil.t = 5300;
    // Six entries make six numbered messages: the correction gives two, one for the laps topic and
    // one for the events, and the changed row gives none. The state follows as the seventh.
    s.deni = {start, kolo2, oprava, radek, vyjeti, cil};

    const std::vector<ZpravaVysilani> z = zpravy.zeSnimku(s);
    std::vector<std::string> temata;
    for (const ZpravaVysilani& m : z) {
        temata.push_back(m.tema);
        // Only the state is retained, so a late subscriber gets the current standing but no old
        // laps or events.
        EXPECT_EQ(m.trvala, m.tema == "vorlenta/A/stav") << m.tema;
    }
    EXPECT_EQ(temata,
              (std::vector<std::string>{"vorlenta/A/udalosti", "vorlenta/A/kola", "vorlenta/A/kola",
                                        "vorlenta/A/udalosti", "vorlenta/A/udalosti",
                                        "vorlenta/A/udalosti", "vorlenta/A/stav"}));
    EXPECT_EQ(json::parse(z[0].obsah),
              json::parse(R"({"verze":1,"zprava":1,"cislo_zavodu":1,"udalost":"start",
                              "kanal":null,"t":100})"));
    EXPECT_EQ(json::parse(z[1].obsah),
              json::parse(R"({"verze":1,"zprava":2,"cislo_zavodu":1,"kanal":2,
                              "jmeno":"Eva Černá","kolo":2,"cas_ms":4512,"kmh":500,"poradi":1,
                              "ztrata":"","nejlepsi_zavodnika":false,"nejlepsi_zavodu":true,
                              "t":5000})"));
    // A correction has no lap time of its own, so time and speed are null and "oprava" carries the
    // change in the count.
    EXPECT_EQ(json::parse(z[2].obsah),
              json::parse(R"({"verze":1,"zprava":3,"cislo_zavodu":1,"kanal":1,"jmeno":"Adam",
                              "kolo":2,"oprava":1,"cas_ms":null,"kmh":null,"t":5100})"));
    EXPECT_EQ(json::parse(z[3].obsah),
              json::parse(R"({"verze":1,"zprava":4,"cislo_zavodu":1,"udalost":"oprava_kola",
                              "kanal":1,"pocet":1,"t":5100})"));
    EXPECT_EQ(json::parse(z[4].obsah),
              json::parse(R"({"verze":1,"zprava":5,"cislo_zavodu":1,"udalost":"vyjeti",
                              "kanal":1,"pocet":2,"t":5200})"));
    EXPECT_EQ(json::parse(z[5].obsah),
              json::parse(R"({"verze":1,"zprava":6,"cislo_zavodu":1,"udalost":"cil",
                              "kanal":2,"kolo":2,"t":5300})"));
    // The state is the live results' /api/stav, byte for byte.
    EXPECT_EQ(z[6].obsah, stavJson(s).dump());

    // A snapshot that changes nothing but its number sends nothing; the numbers go on.
    s.deni.clear();
    s.cislo = 2;
    EXPECT_TRUE(zpravy.zeSnimku(s).empty());
    s.deni = {kolo(1, 3, 4700, 2)};
    // The lap count has to change too: it makes the state differ from the last one sent, which
    // brings the second message.
    s.zavodnici[0].kola = 3;
    const std::vector<ZpravaVysilani> dalsi = zpravy.zeSnimku(s);
    ASSERT_EQ(dalsi.size(), 2u);
    // The last numbered message was 6, so neither the retained state nor the empty snapshot used
    // up a number.
    EXPECT_EQ(json::parse(dalsi[0].obsah)["zprava"], 7);
    EXPECT_EQ(dalsi[1].tema, "vorlenta/A/stav");
}

TEST(ZpravyZavodu, JmenoSNeplatnymiBajtySeNeztrati) {
    ZpravyZavodu zpravy("A");
    // The literal is split because "a" is a hex digit and would be read as part of the \xff
    // escape.
    SnimekZavodu s = zavod(FazeZavodu::bezi, {jezdec(1,
                                                     "Ad\xff"
                                                     "am",
                                                     1, 1)});
    s.deni = {kolo(1, 1, 4000, 1)};
    const std::vector<ZpravaVysilani> z = zpravy.zeSnimku(s);
    ASSERT_EQ(z.size(), 2u);
    // The invalid byte becomes U+FFFD, ef bf bd in UTF-8; the rest of the name stays and the
    // message is still valid JSON.
    EXPECT_EQ(json::parse(z[0].obsah)["jmeno"],
              "Ad\xef\xbf\xbd"
              "am");
}

TEST(ZpravyZavodu, Pripojeni) {
    const ZpravaVysilani z = ZpravyZavodu::pripojeni("B", false);
    // Compared as raw text, not as parsed JSON, so the order of the keys counts here.
    EXPECT_EQ(z,
              (ZpravaVysilani{"vorlenta/B/pripojeni", R"({"verze":1,"pripojeno":false})", true}));
}

// Declared below the tests that use the four-argument kolo: a kolo in this unnamed namespace hides
// the one found through the using directives, so moving it up would break them.
ZpravaVysilani kolo(int n) {
    return {"vorlenta/A/kola", std::to_string(n), false};
}

ZpravaVysilani stav(int n) {
    return {"vorlenta/A/stav", "s" + std::to_string(n), true};
}

// Takes every message the queue gives (at most `okno` in flight), confirming none.
std::vector<std::string> odesli(FrontaVysilani& f, std::size_t okno,
                                std::vector<std::uint64_t>* cisla = nullptr) {
    std::vector<std::string> obsahy;
    // The window counts what is already in flight as well, so messages left unconfirmed by an
    // earlier call reduce what this one takes.
    while (f.vLetu() < okno) {
        auto o = f.dalsi();
        if (!o) {
            break;
        }
        obsahy.push_back(o->zprava.obsah);
        if (cisla) {
            cisla->push_back(o->cislo);
        }
    }
    return obsahy;
}

TEST(FrontaVysilani, PoradiPotvrzeniAOpakovaniPoOdpojeni) {
    FrontaVysilani f;
    for (int n = 1; n <= 5; ++n) {
        f.pridej(kolo(n));
        f.pridej(stav(n));
    }
    // Laps in order, and only the newest state after them.
    std::vector<std::uint64_t> cisla;
    // Ten messages were added, yet the window of 3 lets out just the first three laps; the state
    // waits behind the laps.
    EXPECT_EQ(odesli(f, 3, &cisla), (std::vector<std::string>{"1", "2", "3"}));
    f.potvrd(cisla[0]);
    f.potvrd(cisla[1]);
    EXPECT_EQ(f.vLetu(), 1u);
    // The connection goes with lap 3 unconfirmed: it goes again first.
    f.odpojeno();
    EXPECT_EQ(f.vLetu(), 0u);
    cisla.clear();
    // States s1 to s4 were replaced while they waited, so s5 alone is left.
    EXPECT_EQ(odesli(f, 100, &cisla), (std::vector<std::string>{"3", "4", "5", "s5"}));
    f.pridej(stav(6));
    // The state in flight is lost with the connection, but a newer one waits: only that goes.
    f.odpojeno();
    EXPECT_EQ(odesli(f, 100), (std::vector<std::string>{"3", "4", "5", "s6"}));
    f.odpojeno();
    cisla.clear();
    EXPECT_EQ(odesli(f, 100, &cisla), (std::vector<std::string>{"3", "4", "5", "s6"}));
    // These numbers belong to the latest hand-over. Confirming them empties the queue; until then
    // each disconnection brought the same messages back.
    for (const std::uint64_t c : cisla) {
        f.potvrd(c);
    }
    EXPECT_TRUE(f.prazdna());
    // A state replaced by a newer one does not count as dropped.
    EXPECT_EQ(f.zahozeno(), 0u);
}

TEST(FrontaVysilani, DveStavyVLetuPoOdpojeniJenNovejsi) {
    FrontaVysilani f;
    f.pridej(stav(1));
    EXPECT_EQ(odesli(f, 10), (std::vector<std::string>{"s1"}));
    // s1 is already in flight, so s2 cannot replace it and both are out unconfirmed. The
    // disconnection must not bring the older one back.
    f.pridej(stav(2));
    EXPECT_EQ(odesli(f, 10), (std::vector<std::string>{"s2"}));
    f.odpojeno();
    EXPECT_EQ(odesli(f, 10), (std::vector<std::string>{"s2"}));
}

// A full queue drops the oldest that waits, never one in flight, and counts it.
TEST(FrontaVysilani, PlnaFrontaZahodiNejstarsiCekajici) {
    FrontaVysilani f(3);
    f.pridej(kolo(1));
    f.pridej(kolo(2));
    EXPECT_EQ(odesli(f, 1), (std::vector<std::string>{"1"}));
    // Lap 1 in flight and laps 2 and 3 waiting just fill the limit of 3. Lap 4 then pushes out lap
    // 2, and lap 5 pushes out lap 3.
    EXPECT_EQ(f.pridej(kolo(3)), 0u);
    EXPECT_EQ(f.pridej(kolo(4)), 1u);
    EXPECT_EQ(f.pridej(kolo(5)), 1u);
    f.pridej(stav(5));  // the retained state counts besides
    EXPECT_EQ(f.zahozeno(), 2u);
    // Lap 1 in flight, laps 4 and 5 and the state: messages in flight are counted too.
    EXPECT_EQ(f.cekajicich(), 4u);
    f.odpojeno();
    EXPECT_EQ(odesli(f, 10), (std::vector<std::string>{"1", "4", "5", "s5"}));
}

}  // namespace
