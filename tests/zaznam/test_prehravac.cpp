#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "hostprehravani.h"
#include "kodovani.h"
#include "prehravani.h"
#include "souborytestu.h"

namespace vorlenta {
namespace {

const std::string kSlozka = VORLENTA_TESTY_ZAZNAMU;

std::string obsahSouboru(const std::string& cesta) {
    std::ifstream soubor(cesta, std::ios::binary);
    return {std::istreambuf_iterator<char>(soubor), {}};
}

std::vector<std::string> radky(const std::string& text) {
    std::vector<std::string> vysledek;
    std::istringstream vstup(text);
    for (std::string radek; std::getline(vstup, radek);) {
        vysledek.push_back(radek);
    }
    return vysledek;
}

std::string spoj(const std::vector<std::string>& seznam) {
    std::string text;
    for (const auto& radek : seznam) {
        text += radek + '\n';
    }
    return text;
}

bool jeHlaseni(const std::string& radek) {
    return radek.starts_with("zvuk ") || radek.starts_with("zprava ") ||
           radek.starts_with("otazka ");
}

struct Prehrani {
    int kod = -1;
    std::string vystup;
    std::string chyby;
};

Prehrani prehrajText(const std::string& zaznam, VolbyPrehravace volby) {
    std::istringstream vstup(zaznam);
    std::ostringstream vystup, chyby;
    Prehrani vysledek;
    vysledek.kod = prehraj(volby, vstup, vystup, chyby);
    vysledek.vystup = vystup.str();
    vysledek.chyby = chyby.str();
    return vysledek;
}

// The player's --kola listing of a log that replays without a word.
std::string kolaBezChyby(const std::string& zaznam) {
    const auto kola = prehrajText(zaznam, {.kola = true});
    EXPECT_EQ(kola.kod, PREHRANO);
    EXPECT_EQ(kola.chyby, "");
    return kola.vystup;
}

// The hand-written log: two racers, two laps, synchronisation and start crossings, a refused
// and an accepted action, a poll answered No, a finish, a disqualification and clock ticks.
class Prehravac : public ::testing::Test {
  protected:
    const std::string zaznam_ = obsahSouboru(kSlozka + "/ukazka.jsonl");
    const std::vector<std::string> vse_ = radky(obsahSouboru(kSlozka + "/ukazka.vystup"));
};

TEST_F(Prehravac, UdalostiAKrokyVPoradiJakNastalyATabulkaNakonec) {
    const auto prehrani = prehrajText(zaznam_, {.udalosti = true, .kroky = true});
    EXPECT_EQ(prehrani.kod, PREHRANO);
    EXPECT_EQ(prehrani.chyby, "");
    EXPECT_EQ(prehrani.vystup, spoj(vse_));
    ASSERT_EQ(vse_.size(), 3 * 9 + 9 + 8u);
    // The steps of lines 1, 8 and 12 come right after the events of their lines.
    const auto zacatek = [this](const std::string& radek) {
        return std::find(vse_.begin(), vse_.end(), radek) - vse_.begin();
    };
    EXPECT_EQ(zacatek("# 1"), 0);
    EXPECT_EQ(vse_[static_cast<std::size_t>(zacatek("# 8")) - 1], "zvuk soubory/nextRounds.wav");
    EXPECT_EQ(vse_[static_cast<std::size_t>(zacatek("# 12")) - 1], "zvuk soubory/finish.wav");
}

TEST_F(Prehravac, KazdaVolbaSamaOSobe) {
    const std::vector<std::string> tabulka(vse_.end() - POCET_ZAVODNIKU, vse_.end());
    EXPECT_EQ(prehrajText(zaznam_, {}).vystup, spoj(tabulka));
    EXPECT_EQ(tabulka[0],
              "1\tJan Novák\t2\t0:04:000\t575\t0:04:000\t575\t- průběžné vedení -\t8\t2");

    std::vector<std::string> kroky;
    std::copy_if(vse_.begin(), vse_.end(), std::back_inserter(kroky),
                 [](const std::string& r) { return !jeHlaseni(r); });
    EXPECT_EQ(prehrajText(zaznam_, {.kroky = true}).vystup, spoj(kroky));

    std::vector<std::string> udalosti;
    std::copy_if(vse_.begin(), vse_.end(), std::back_inserter(udalosti), jeHlaseni);
    EXPECT_EQ(udalosti.size(), 9u);
    udalosti.insert(udalosti.end(), tabulka.begin(), tabulka.end());
    EXPECT_EQ(prehrajText(zaznam_, {.udalosti = true}).vystup, spoj(udalosti));
}

TEST_F(Prehravac, SouborVysledkuVeWindows1250) {
    const std::string cesta = test::souborTestu("vysledky.csv");
    EXPECT_EQ(prehrajText(zaznam_, {.csv = cesta}).kod, PREHRANO);
    EXPECT_EQ(
        obsahSouboru(cesta),
        utf8NaCp1250("\"Jméno závodníka:\",\"Celkové pořadí:\",\"Ztráty na vedoucího "
                     "závodníka/celkoví čas:\",\"Čas nejrychlejšího kola:\",\"Maximální rychlost:\""
                     "\r\n\"Jan Novák\",\"1\",\"0:01:131 (vítězný celkoví čas)\",\"0:04:000 "
                     "[m:s:ms]\",\"575 [km/h]\""
                     "\r\n\"Eva \"\"Blesk\"\" Černá\",\"!\",\"- diskvalifikace -\",\"0:06:000 "
                     "[m:s:ms]\",\"383 [km/h]\""));

    // A race that is not over yet is written too: the state after line 8.
    std::istringstream zaznam(zaznam_);
    std::string prvnichOsm;
    for (std::string radek; prvnichOsm.size() < zaznam_.size() && std::getline(zaznam, radek) &&
                            radek.find("\"akce\"") == std::string::npos;) {
        prvnichOsm += radek + '\n';
    }
    EXPECT_EQ(prehrajText(prvnichOsm, {.csv = cesta}).kod, PREHRANO);
    EXPECT_NE(obsahSouboru(cesta).find(utf8NaCp1250("\"Eva \"\"Blesk\"\" Černá\",\"( )\",\"...\"")),
              std::string::npos);

    const std::string bezSlozky = test::souborTestu("chybi") + "/x.csv";
    const auto nelze = prehrajText(zaznam_, {.csv = bezSlozky});
    EXPECT_EQ(nelze.kod, CHYBA_ZAZNAMU);
    EXPECT_EQ(nelze.chyby, "Soubor výsledků " + bezSlozky +
                               " nelze zapsat: " + std::generic_category().message(ENOENT) + ".\n");
}

TEST_F(Prehravac, ChybnyRadekZastaviPrehravaniSJehoCislem) {
    std::string zaznam = zaznam_;
    zaznam.insert(zaznam.find("{\"t\":11600"),
                  "{\"t\":11550,\"udalost\":\"cteni\",\"data\":\"\"}\n");
    const std::string cesta = test::souborTestu("nezapsano.csv");
    const auto prehrani = prehrajText(zaznam, {.csv = cesta, .udalosti = true, .kroky = true});
    EXPECT_EQ(prehrani.kod, CHYBA_ZAZNAMU);
    EXPECT_EQ(prehrani.chyby, "Řádek 9 záznamu: chybí pole \"odpoved\".\n");
    // What happened before the broken line is out; no final table and no results file.
    EXPECT_EQ(prehrani.vystup, spoj({vse_.begin(), vse_.begin() + 3 + 9 + 1 + 9}));
    EXPECT_FALSE(std::ifstream(cesta));
}

// A race of version 2 (the answers on lines of their own) with a leaving of the track, a
// disqualification, a disqualified racer's crossing, a return and a unit switched off and on:
// every counted lap, in the order counted, checked by hand.
TEST(PrehravacKola, KazdeZapocteneKolo) {
    const std::string zaznam = obsahSouboru(kSlozka + "/kola.jsonl");
    EXPECT_EQ(kolaBezChyby(zaznam),
              "1\tJan Novák\t1\t4000\t575\n"
              "2\tEva Černá\t1\t4500\t512\n"
              "1\tJan Novák\t2\t4000\t575\n"
              "2\tEva Černá\t2\t4400\t523\n"
              "2\tEva Černá\t3\t4500\t512\n"
              "1\tJan Novák\t3\t...\t...\n"
              "2\tEva Černá\t4\t...\t...\n"
              "1\tJan Novák\t4\t4000\t575\n");
    // The laps a racer has in the table, and each lap's time is the last lap the board showed.
    const auto kroky = radky(prehrajText(zaznam, {.kroky = true}).vystup);
    std::map<std::string, std::vector<std::string>> posledni;
    for (const std::string& radek : kroky) {
        std::istringstream bunky(radek);
        std::vector<std::string> b;
        for (std::string bunka; std::getline(bunky, bunka, '\t');) {
            b.push_back(bunka);
        }
        if (b.size() == 10 && b[1] != "-1" && b[2] != "0" &&
            (posledni[b[1]].size() < std::stoul(b[2]))) {
            posledni[b[1]].push_back(b[3]);
        }
    }
    EXPECT_EQ(posledni["Jan Novák"],
              (std::vector<std::string>{"0:04:000", "0:04:000", "...", "0:04:000"}));
    EXPECT_EQ(posledni["Eva Černá"],
              (std::vector<std::string>{"0:04:500", "0:04:400", "0:04:500", "..."}));
}

// A race of version 3 with every input of the race director: a crossing under the shortest
// lap, a track call with a crossing during it, the laps across it, laps added and taken away
// and a refused correction. A correction is a line of its own among the laps, with no time.
TEST(PrehravacKola, ReditelZavodu) {
    const std::string zaznam = obsahSouboru(kSlozka + "/reditel.jsonl");
    EXPECT_EQ(kolaBezChyby(zaznam),
              "1\tJan Novák\t1\t4000\t575\n"
              "2\tEva Černá\t1\t4500\t512\n"
              "1\tJan Novák\t2\t4400\t523\n"
              "2\tEva Černá\t2\t4500\t512\n"
              "2\tEva Černá\t3\toprava\t+1\n"
              "1\tJan Novák\t1\toprava\t-1\n"
              "1\tJan Novák\t0\toprava\t-1\n"
              "2\tEva Černá\t4\t3500\t658\n");
    const auto tabulka = radky(prehrajText(zaznam, {}).vystup);
    ASSERT_EQ(tabulka.size(), 8u);
    // Jan's lap across the track call is his last lap, but his best stays the one before.
    EXPECT_EQ(tabulka[0], "( )\tJan Novák\t0\t0:04:400\t523\t0:04:000\t575\t...\t8\t1");
    EXPECT_EQ(tabulka[1],
              "1\tEva Černá\t4\t0:03:500\t658\t0:03:500\t658\t- průběžné vedení -\t8\t1");
    std::vector<std::string> hlaseni;
    for (const std::string& radek : radky(prehrajText(zaznam, {.udalosti = true}).vystup)) {
        if (radek.starts_with("zvuk soubory/prerus") || radek.starts_with("zprava ")) {
            hlaseni.push_back(radek);
        }
    }
    EXPECT_EQ(hlaseni, (std::vector<std::string>{
                           "zvuk soubory/prerus.wav", "zvuk soubory/prerus.wav",
                           "zprava Varování: Závodník [Jan Novák] nemá žádné kolo, které by šlo "
                           "odebrat."}));
}

// The same race with its track call and a correction given from afar: who gave them changes
// nothing of the race, and the listing names them before what each input made happen.
TEST(PrehravacKola, KdoZadalVstupZdalky) {
    std::string zaznam = obsahSouboru(kSlozka + "/reditel.jsonl");
    const std::string puvodni = zaznam;
    for (const auto& [radek, kdo] :
         {std::pair<std::string, std::string>{"\"udalost\":\"preruseni\"", "jezdec 2"},
          {"\"udalost\":\"oprava_kola\",\"kanal\":2,\"pocet\":1", "tablet: Petr"}}) {
        const std::size_t kde = zaznam.find(radek);
        ASSERT_NE(kde, std::string::npos);
        zaznam.insert(kde + radek.size(), ",\"kdo\":\"" + kdo + "\"");
    }
    EXPECT_EQ(prehrajText(zaznam, {.kroky = true}).vystup,
              prehrajText(puvodni, {.kroky = true}).vystup);
    EXPECT_EQ(kolaBezChyby(zaznam), kolaBezChyby(puvodni));
    std::vector<std::string> vypis;
    for (const std::string& radek : radky(prehrajText(zaznam, {.udalosti = true}).vystup)) {
        if (radek.starts_with("zvuk soubory/prerus") || radek.starts_with("zadal ")) {
            vypis.push_back(radek);
        }
    }
    EXPECT_EQ(vypis, (std::vector<std::string>{"zadal preruseni: jezdec 2",
                                               "zvuk soubory/prerus.wav", "zvuk soubory/prerus.wav",
                                               "zadal oprava_kola: tablet: Petr"}));
}

// Jan crosses at 3 s of the countdown and twice more while the false-start question is open;
// forgiven, he starts again after the signal. A log of version 3 counted those two crossings
// as laps and replays so; the same inputs in version 4 count no lap before the start.
TEST(PrehravacKola, KolaPredStartem) {
    const std::string zaznam = obsahSouboru(kSlozka + "/predstartem.jsonl");
    EXPECT_EQ(kolaBezChyby(zaznam),
              "1\tJan Novák\t1\t5000\t460\n"
              "1\tJan Novák\t2\t5000\t460\n"
              "1\tJan Novák\t3\t4500\t512\n"
              "2\tEva Černá\t1\t4600\t500\n");
    std::string verze4 = zaznam;
    verze4.replace(verze4.find("\"verze\":3"), 9, "\"verze\":4");
    EXPECT_EQ(kolaBezChyby(verze4),
              "1\tJan Novák\t1\t4500\t512\n"
              "2\tEva Černá\t1\t4600\t500\n");
    const auto tabulka = radky(prehrajText(verze4, {}).vystup);
    ASSERT_EQ(tabulka.size(), 8u);
    EXPECT_EQ(tabulka[0],
              "1\tJan Novák\t1\t0:04:500\t512\t0:04:500\t512\t- průběžné vedení -\t8\t1");
}

// A log cut in the middle of its last line replays to the state before it, with a word.
TEST(PrehravacKola, UseknutyZaznamSePrehraje) {
    const std::string zaznam = obsahSouboru(kSlozka + "/kola.jsonl");
    const std::size_t posledniKolo = zaznam.find("{\"t\":26500");
    const auto cely = prehrajText(zaznam.substr(0, posledniKolo), {});
    const auto useknuty = prehrajText(zaznam.substr(0, posledniKolo + 30), {});
    EXPECT_EQ(useknuty.kod, PREHRANO);
    EXPECT_EQ(useknuty.vystup, cely.vystup);
    EXPECT_EQ(useknuty.chyby.rfind("Poslední řádek záznamu (", 0), 0u) << useknuty.chyby;
}

// An input the race fails on (here whoever follows the race throws at the first lap) stops the
// replay at its line, with the reason.
TEST(PrehravacKola, UdalostNaKterouZavodPadl) {
    std::istringstream vstup(obsahSouboru(kSlozka + "/kola.jsonl"));
    std::ostringstream vystup, chyby;
    const int kod = prehraj({}, vstup, vystup, chyby, [](const Deni& deni) {
        if (deni.druh == DruhDeni::kolo) {
            throw std::runtime_error("vadný závod");
        }
    });
    EXPECT_EQ(kod, CHYBA_ZAZNAMU);
    EXPECT_EQ(chyby.str(), "Řádek 8 záznamu: závod tuto událost nezpracoval (vadný závod).\n");
    EXPECT_EQ(vystup.str(), "");
}

struct Volby {
    std::vector<std::string> argumenty;
    std::optional<std::string> chyba;  // none when the arguments are good
};

TEST(VolbyPrehravace, ArgumentyANapoveda) {
    std::string chyba;
    auto volby = ctiVolby(
        {"--kroky", "z.jsonl", "--csv", "v.csv", "--udalosti", "--porovnej", "p.txt", "--kola"},
        chyba);
    ASSERT_TRUE(volby);
    EXPECT_EQ(volby->zaznam, "z.jsonl");
    EXPECT_EQ(volby->csv, "v.csv");
    EXPECT_EQ(volby->porovnej, "p.txt");
    EXPECT_TRUE(volby->udalosti && volby->kroky && volby->kola && !volby->napoveda);
    volby = ctiVolby({"--help"}, chyba);
    ASSERT_TRUE(volby);
    EXPECT_TRUE(volby->napoveda);

    const std::vector<Volby> spatne{
        {{}, "Chybí záznam závodu, který se má přehrát."},
        {{"--kroky"}, "Chybí záznam závodu, který se má přehrát."},
        {{"a", "b"}, "Přehrát lze jen jeden záznam, navíc je uvedeno b."},
        {{"a", "--csv"}, "Za volbou --csv chybí jméno souboru výsledků."},
        {{"a", "--csv", "x", "--csv", "y"}, "Volba --csv je uvedena dvakrát."},
        {{"a", "--tabulka"}, "Neznámá volba --tabulka."},
        {{"a", "--porovnej"}, "Za volbou --porovnej chybí jméno souboru průjezdů."},
        {{"a", "--porovnej", "x", "--porovnej", "y"}, "Volba --porovnej je uvedena dvakrát."},
    };
    for (const auto& [argumenty, ocekavana] : spatne) {
        chyba.clear();
        EXPECT_FALSE(ctiVolby(argumenty, chyba));
        EXPECT_EQ(chyba, ocekavana);
    }
    EXPECT_TRUE(std::string(NAPOVEDA_PREHRAVACE)
                    .starts_with("Použití: vorlenta-prehravac ZÁZNAM [--csv SOUBOR] [--udalosti] "
                                 "[--kroky] [--kola]\n"));
}

// The answer of the log holds for one question; any further one counts as Yes.
TEST(HostPrehravani, OdpovedZeZaznamuAOstatniJakoAno) {
    std::ostringstream vypis;
    HostPrehravani host(&vypis);
    host.nastavOdpoved(false);
    EXPECT_FALSE(host.otazka("Dál?", "Chyba", Ikona::varovani));
    EXPECT_TRUE(host.otazka("Znovu?", "Otázka", Ikona::otazka));
    host.zprava("Pozor", "Varování", Ikona::varovani);
    host.zvuk("soubory/beep.wav");
    host.nastavTitulek("nic");
    host.zastavCasovacCteni();
    EXPECT_EQ(vypis.str(),
              "otazka Chyba: Dál?\notazka Otázka: Znovu?\nzprava Varování: Pozor\n"
              "zvuk soubory/beep.wav\n");
    HostPrehravani tichy(nullptr);
    EXPECT_TRUE(tichy.otazka("?", "Otázka", Ikona::otazka));
}

}  // namespace
}  // namespace vorlenta
