#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "ctenizaznamu.h"
#include "nastaveni.h"
#include "prehravaczaznamu.h"
#include "souborytestu.h"
#include "vystupvtestu.h"
#include "zaznamenavanyzavod.h"
#include "zaznamy.h"

namespace vorlenta {
namespace {

using test::zaznam;

// The program's host as the engine sees it: answers from a script (Yes when it runs out), and
// a hook that runs while a question is open, as timer ticks do in a modal message box.
class HostOkna : public HostZavodu {
  public:
    std::vector<std::string> volani;
    std::deque<bool> odpovedi;
    std::function<void()> behemOtazky;

    void zprava(const std::string& text, const std::string&, Ikona) override {
        volani.push_back("zprava " + text);
    }
    bool otazka(const std::string& text, const std::string&, Ikona) override {
        volani.push_back("otazka " + text);
        if (behemOtazky) {
            std::exchange(behemOtazky, nullptr)();
        }
        const bool ano = odpovedi.empty() || odpovedi.front();
        if (!odpovedi.empty()) {
            odpovedi.pop_front();
        }
        return ano;
    }
    void zvuk(const std::string& cesta) override { volani.push_back("zvuk " + cesta); }
    void spustCasovacCteni(std::int32_t ms) override {
        volani.push_back("spust " + std::to_string(ms));
    }
    void zastavCasovacCteni() override { volani.push_back("zastav"); }
    void nastavTitulek(const std::string& titulek) override {
        volani.push_back("titulek " + titulek);
    }
};

std::vector<Udalost> prectiZaznam(const std::string& cesta) {
    std::ifstream soubor(cesta, std::ios::binary);
    CteckaZaznamu ctecka(soubor);
    std::vector<Udalost> udalosti;
    while (auto udalost = ctecka.dalsi()) {
        udalosti.push_back(std::move(*udalost));
    }
    EXPECT_EQ(ctecka.chyba(), "");
    return udalosti;
}

class ZaznamenavanyZavodTest : public ::testing::Test {
  protected:
    ZaznamenavanyZavodTest() { nastaveni_.nastavTovarni(); }

    const std::string cesta_ = test::souborTestu("zaznam.jsonl");
    HostOkna host_;
    Nastaveni nastaveni_;
    ZapisovacZaznamu zapisovac_{cesta_};
    ZaznamenavanyZavod zavod_{host_, nastaveni_, zapisovac_};

    const Tabulka& tabulka() const { return zavod_.zavod().stav().TabulkaVysledku; }
};

TEST_F(ZaznamenavanyZavodTest, KazdaUdalostJdeDoZavoduIDoZaznamu) {
    const std::string kratky = "\r\n" + zaznam(1, 7, 0, 1000);
    const std::string plny(DELKA_CTENI, '\0');
    host_.odpovedi = {false, true};

    zavod_.nastaveni(1);
    EXPECT_EQ(tabulka()[0][SLOUPEC_JMENO], "Závodník 1");  // the first one fills the rows
    nastaveni_[indexJmena(0)] = "Jan";
    zavod_.nastaveni(2);
    EXPECT_EQ(tabulka()[0][SLOUPEC_JMENO], "Závodník 1");  // later ones only go to the log
    zavod_.cteni(3, kratky);
    EXPECT_FALSE(zavod_.zavod().stav().PriznakyKanalu[0].Synchronizovan);  // No ends the poll
    zavod_.cteni(4, kratky);
    EXPECT_TRUE(zavod_.zavod().stav().PriznakyKanalu[0].Synchronizovan);
    zavod_.cteni(5, plny);
    zavod_.cteni(6, plny + "navic");
    zavod_.start(7);
    zavod_.tabule(8);
    EXPECT_EQ(tabulka()[0][SLOUPEC_JMENO], "Jan");
    zavod_.ulityStart(9, 0);
    zavod_.ulityStart(9, 3);
    zavod_.akce(10, 3116);
    zavod_.akce(10, 3101);
    EXPECT_TRUE(zavod_.zavod().stav().CekajiciAkce[0].Diskvalifikace);
    zavod_.hodiny(11);
    zavod_.restart(12);
    zavod_.konec(13);

    EXPECT_TRUE(zapisovac_.vPoradku());
    const std::string ini1 = [] {
        Nastaveni tovarni;
        tovarni.nastavTovarni();
        return tovarni.SestavTextNastaveni();
    }();
    const std::vector<Udalost> ocekavane{
        {.druh = DruhUdalosti::nastaveni, .t = 1, .ini = ini1},
        {.druh = DruhUdalosti::nastaveni, .t = 2, .ini = nastaveni_.SestavTextNastaveni()},
        {.druh = DruhUdalosti::cteni, .t = 3, .data = kratky, .odpoved = false},
        {.druh = DruhUdalosti::cteni, .t = 4, .data = kratky, .odpoved = true},
        {.druh = DruhUdalosti::cteni, .t = 5, .data = plny},
        {.druh = DruhUdalosti::cteni, .t = 6, .data = plny},
        {.druh = DruhUdalosti::start, .t = 7},
        {.druh = DruhUdalosti::tabule, .t = 8},
        {.druh = DruhUdalosti::ulityStart, .t = 9, .kanal = 3},
        {.druh = DruhUdalosti::akce, .t = 10, .id = 3101},
        {.druh = DruhUdalosti::hodiny, .t = 11},
        {.druh = DruhUdalosti::restart, .t = 12},
        {.druh = DruhUdalosti::konec, .t = 13},
    };
    EXPECT_EQ(prectiZaznam(cesta_), ocekavane);
    // The program's host got every question; the log only listens.
    EXPECT_EQ(std::count(host_.volani.begin(), host_.volani.end(),
                         "otazka Hardware nekomunikuje! Přejete si pokračovat?"),
              2);
}

// Whatever escapes an event (here the host of a question that throws) must not leave the
// engine or the log busy: the next event is taken and logged, not queued for ever. The input
// the engine failed on is in the log, written before the engine took it.
TEST_F(ZaznamenavanyZavodTest, VyjimkaUdalostiNenechaZavodZaneprazdneny) {
    zavod_.nastaveni(0);
    host_.behemOtazky = [] { throw std::runtime_error("selhani hostitele"); };
    const std::string blok = "\r\n" + zaznam(1, 7, 0, 1000);
    EXPECT_THROW(zavod_.cteni(1, blok), std::runtime_error);
    EXPECT_EQ(prectiZaznam(cesta_).back(),
              (Udalost{.druh = DruhUdalosti::cteni, .t = 1, .data = blok}));
    zavod_.tabule(2);
    EXPECT_TRUE(zavod_.zavod().stav().TabuleNaCeleObrazovce);
    EXPECT_EQ(prectiZaznam(cesta_).back(), (Udalost{.druh = DruhUdalosti::tabule, .t = 2}));
}

// A clock tick and a click while the poll's question is open: the engine takes them after the
// poll, and the log must say so, or its replay would run them first.
TEST_F(ZaznamenavanyZavodTest, UdalostBehemOtazkyPrijdeDoZaznamuAzPoNi) {
    zavod_.nastaveni(0);
    zavod_.cteni(100, "\r\n" + zaznam(1, 7, 0, 1000) + zaznam(2, 7, 0, 1000));  // synchronised
    zavod_.start(200);
    zavod_.cteni(300, "\r\n" + zaznam(1, 7, 0, 2000));  // start crossing, the clock may run
    host_.behemOtazky = [this] {
        zavod_.hodiny(410);
        zavod_.akce(420, 3101);
        zavod_.konec(430);
    };
    zavod_.cteni(400, "\r\n" + zaznam(1, 7, 0, 7000));  // lap 1 of racer 1
    zavod_.hodiny(1600);

    const auto udalosti = prectiZaznam(cesta_);
    std::vector<std::int64_t> casy;
    for (const auto& udalost : udalosti) {
        casy.push_back(udalost.t);
    }
    // The poll is in the log before the engine takes it; "konec" is written at once, before the
    // poll's answer; the tick and the click follow the poll.
    EXPECT_EQ(casy, (std::vector<std::int64_t>{0, 100, 200, 300, 400, 430, 410, 420, 1600}));
    const auto& stav = zavod_.zavod().stav();
    EXPECT_EQ(stav.ZacatekCasuZavodu, 410);
    EXPECT_EQ(stav.CasZavodu, 1190.0);
    EXPECT_TRUE(stav.CekajiciAkce[0].Diskvalifikace);
    EXPECT_EQ(tabulka()[0][SLOUPEC_KOLA], "1");  // the request waits for the next lap

    PrehravacZaznamu prehravac;
    for (const auto& udalost : udalosti) {
        prehravac.proved(udalost);
    }
    EXPECT_EQ(prehravac.zavod().stav().TabulkaVysledku, tabulka());
    EXPECT_EQ(prehravac.zavod().stav().ZacatekCasuZavodu, 410);
    EXPECT_EQ(prehravac.zavod().vysledky(), zavod_.zavod().vysledky());
}

TEST(HostZaznamu, PredavaVseAPamatujeSiPrvniOdpoved) {
    HostOkna okno;
    okno.odpovedi = {false, true};
    HostZaznamu host(okno);
    EXPECT_FALSE(host.vezmiOdpoved());
    host.zvuk("soubory/go.wav");
    host.zprava("text", "Chyba", Ikona::varovani);
    EXPECT_FALSE(host.otazka("a?", "Otázka", Ikona::otazka));
    EXPECT_TRUE(host.otazka("b?", "Otázka", Ikona::otazka));
    host.zastavCasovacCteni();
    host.spustCasovacCteni(350);
    host.nastavTitulek("T");
    EXPECT_EQ(okno.volani,
              (std::vector<std::string>{"zvuk soubory/go.wav", "zprava text", "otazka a?",
                                        "otazka b?", "zastav", "spust 350", "titulek T"}));
    EXPECT_EQ(host.vezmiOdpoved(), false);
    EXPECT_FALSE(host.vezmiOdpoved());
}

// A finish and the end of the program are on the disk itself at once, whatever the race's clock
// says: a power cut right after them loses neither.
TEST(ZaznamenavanyZavod, CilAKonecHnedNaDisku) {
    auto vystup = std::make_unique<test::VystupVTestu>();
    test::VystupVTestu& v = *vystup;
    ZapisovacZaznamu zapisovac(std::move(vystup), "zavod.jsonl", true);
    Nastaveni nastaveni;
    nastaveni.nastavTovarni();
    nastaveni[POCET_KOL] = std::string("1");
    nastaveni[indexJmena(1)] = std::string();
    HostOkna host;
    ZaznamenavanyZavod zavod(host, nastaveni, zapisovac);
    zavod.nastaveni(5);
    const auto prujezd = [&](std::int32_t cas) { zavod.cteni(5, "\r\n" + zaznam(1, 7, 0, cas)); };
    prujezd(1000);
    zavod.start(5);
    prujezd(2000);
    EXPECT_TRUE(v.naDisku.empty());
    prujezd(6000);
    ASSERT_EQ(v.naDisku.size(), 1u);
    EXPECT_EQ(v.naDisku[0], v.obsah.size());
    zavod.konec(5);
    EXPECT_EQ(v.naDisku.size(), 2u);
    EXPECT_EQ(v.naDisku.back(), v.obsah.size());
}

}  // namespace
}  // namespace vorlenta
