/*
 * Feeds the same scenario to two races, one behind the logging front and one without a log, then
 * replays the written log and compares the player's output and results file with the race that had
 * none. Scenarios are split by the log version whose rules they match. Those of the current
 * version are checked step by step, the expected output growing while the race runs. For the
 * others the version in the log's first line is rewritten before the replay, and only the final
 * table and the results are compared.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "kodovani.h"
#include "prednistrana.h"
#include "prehravani.h"
#include "radekzaznamu.h"
#include "scenar.h"
#include "souborytestu.h"
#include "zaznamenavanyzavod.h"
#include "zaznamovyhost.h"

namespace vorlenta {
namespace {

// Binary mode keeps line ends as written, so the results compare byte for byte. A file that cannot
// be opened reads as an empty string.
std::string obsah(const std::string& cesta) {
    std::ifstream soubor(cesta, std::ios::binary);
    return {std::istreambuf_iterator<char>(soubor), {}};
}

// The player's lines for what the host was asked during one event.
std::string hlaseniHostu(const std::vector<std::string>& volani) {
    std::string text;
    for (const auto& radek : volani) {
        // Other calls recorded by the host are dropped, since the expected output holds only these
        // three kinds.
        if (radek.starts_with("zvuk ") || radek.starts_with("zprava ") ||
            radek.starts_with("otazka ")) {
            text += radek + '\n';
        }
    }
    return text;
}

std::string tabulkaTextem(const Tabulka& tabulka) {
    std::ostringstream text;
    vypisTabulku(tabulka, text);
    return text.str();
}

// The newest version of the race log whose races run as the scenario's race does.
int verzeScenare(const test::Scenar& scenar) {
    // Works downwards: a version fits when applying its rules to a copy of the settings changes
    // nothing. Version 1 is never compared, it is what remains when no later one fits.
    for (int verze = VERZE_ZAZNAMU; verze > 1; --verze) {
        NastaveniZavodu zavod = scenar.zavod;
        zavod.podleVerze(verze);
        if (zavod == scenar.zavod) {
            return verze;
        }
    }
    return 1;
}

std::vector<test::Scenar> scenareVerze(bool soucasne) {
    std::vector<test::Scenar> vyber;
    for (const test::Scenar& scenar : test::scenareZavodu()) {
        // True picks the scenarios of the current version, false all the rest, so each scenario
        // runs in exactly one of the two suites.
        if ((verzeScenare(scenar) == VERZE_ZAZNAMU) == soucasne) {
            vyber.push_back(scenar);
        }
    }
    return vyber;
}

class PrehraniScenare : public ::testing::TestWithParam<test::Scenar> {};

// The race runs as in the program, writing its log; the player then replays the log to the
// same events, steps, final table and results file, and the log changes nothing in the race.
TEST_P(PrehraniScenare, ZaznamSePrehrajeKeStejneTabulceAVysledkum) {
    const test::Scenar& scenar = GetParam();
    const std::string cesta = test::souborTestu("zaznam.jsonl");
    const Nastaveni nastaveni = test::nastaveniScenare(scenar.nastaveni);

    // Separate hosts, so that what each race asks for can be compared.
    test::ZaznamovyHost host, hostBezZaznamu;
    Zavod bezZaznamu(hostBezZaznamu, nastaveni);
    bezZaznamu.nastavZavod(scenar.zavod);
    bezZaznamu.nastavRychleCteni(scenar.rychleCteni);
    bezZaznamu.vyplnPocatecniRadky();
    std::string ocekavanyVystup;
    {
        ZapisovacZaznamu zapisovac(cesta);
        ZaznamenavanyZavod zavod(host, nastaveni, zapisovac);
        zavod.nastaveni(0, scenar.zavod, scenar.rychleCteni);
        ocekavanyVystup = "# 1\n" + tabulkaTextem(zavod.zavod().stav().TabulkaVysledku);
        for (std::size_t i = 0; i < scenar.kroky.size(); ++i) {
            const test::Krok& krok = scenar.kroky[i];
            SCOPED_TRACE("step " + std::to_string(i) + ": " + krok.popis);
            // A copy, because the step below changes the table in place.
            const Tabulka pred = zavod.zavod().stav().TabulkaVysledku;
            host.odpovedi = hostBezZaznamu.odpovedi = krok.odpovedi;
            // The step's time serves events that carry none. With nullptr a restart logs no
            // settings after it.
            test::PredniStrana predni{zavod, test::casKroku(i), nullptr, scenar.rychleCteni};
            test::posli(krok.udalost, predni, predni.t, zavod.zavod().stav().ZaznamKanalu);
            test::posli(krok.udalost, bezZaznamu, predni.t, bezZaznamu.stav().ZaznamKanalu);

            const Tabulka& po = zavod.zavod().stav().TabulkaVysledku;
            ASSERT_EQ(po, bezZaznamu.stav().TabulkaVysledku);
            EXPECT_EQ(host.udalosti, hostBezZaznamu.udalosti);
            // Sounds, messages and questions of a step come before its table in the player's
            // output.
            ocekavanyVystup += hlaseniHostu(host.vyzvedni());
            hostBezZaznamu.vyzvedni();
            // A step that leaves the table as it was adds no heading and no table.
            if (po != pred) {
                // The step's line is the last one, or the one before the answer to its question:
                // every line is in the file at once.
                const std::string dosud = obsah(cesta);
                const auto posledniOdpoved = dosud.rfind("\"udalost\":\"odpoved\"");
                // Searching from size() - 2 skips the newline that ends the file and finds the one
                // before the last line; an answer beyond it is therefore on the last line.
                const bool odpoved = posledniOdpoved != std::string::npos &&
                                     posledniOdpoved > dosud.rfind('\n', dosud.size() - 2);
                // With 5 lines in the log and an answer on the fifth, the heading is "# 4", the
                // line of the event that asked.
                const auto radek = std::count(dosud.begin(), dosud.end(), '\n') - (odpoved ? 1 : 0);
                ocekavanyVystup += "# " + std::to_string(radek) + "\n" + tabulkaTextem(po);
            }
        }
        zavod.konec(test::casKroku(scenar.kroky.size()));
        ASSERT_TRUE(zapisovac.vPoradku()) << zapisovac.chyba();
    }
    // The closing table has no "# " heading.
    ocekavanyVystup += tabulkaTextem(bezZaznamu.stav().TabulkaVysledku);

    const std::string csv = test::souborTestu("vysledky.csv");
    // Opened only after the block above has destroyed the writer.
    std::ifstream zaznam(cesta, std::ios::binary);
    std::ostringstream vystup, chyby;
    const int kod = prehraj({.zaznam = cesta, .csv = csv, .udalosti = true, .kroky = true}, zaznam,
                            vystup, chyby);
    EXPECT_EQ(kod, PREHRANO) << chyby.str();
    EXPECT_EQ(vystup.str(), ocekavanyVystup);
    EXPECT_EQ(obsah(csv), utf8NaCp1250(bezZaznamu.vysledky()));
}

// The scenario's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Zavod, PrehraniScenare, ::testing::ValuesIn(scenareVerze(true)),
                         [](const auto& kontext) { return kontext.param.nazev; });

class PrehraniStarsiVerze : public ::testing::TestWithParam<test::Scenar> {};

// A race as an older program ran it: the program of today writes its inputs, and the log, marked
// with the older version, replays to the table and results file of the older race.
TEST_P(PrehraniStarsiVerze, ZaznamSePrehrajeJakoDriv) {
    const test::Scenar& scenar = GetParam();
    const std::string cesta = test::souborTestu("starsi.jsonl");
    const Nastaveni nastaveni = test::nastaveniScenare(scenar.nastaveni);
    test::ZaznamovyHost host, hostBezZaznamu;
    Zavod bezZaznamu(hostBezZaznamu, nastaveni);
    bezZaznamu.nastavZavod(scenar.zavod);
    bezZaznamu.vyplnPocatecniRadky();
    {
        ZapisovacZaznamu zapisovac(cesta);
        ZaznamenavanyZavod zavod(host, nastaveni, zapisovac);
        zavod.nastaveni(0, scenar.zavod, scenar.rychleCteni);
        for (std::size_t i = 0; i < scenar.kroky.size(); ++i) {
            const test::Krok& krok = scenar.kroky[i];
            host.odpovedi = hostBezZaznamu.odpovedi = krok.odpovedi;
            test::PredniStrana predni{zavod, test::casKroku(i), nullptr, scenar.rychleCteni};
            test::posli(krok.udalost, predni, predni.t, zavod.zavod().stav().ZaznamKanalu);
            test::posli(krok.udalost, bezZaznamu, predni.t, bezZaznamu.stav().ZaznamKanalu);
        }
        zavod.konec(test::casKroku(scenar.kroky.size()));
        ASSERT_TRUE(zapisovac.vPoradku()) << zapisovac.chyba();
    }
    std::string zaznam = obsah(cesta);
    const std::string verze = "\"verze\":" + std::to_string(VERZE_ZAZNAMU);
    // The version must stand right after the opening brace of the first line, as the replacement
    // below overwrites the text at that position.
    ASSERT_EQ(zaznam.find(verze), 1u);
    // Rules that differ between versions are taken from the log's version, so this alone makes the
    // player run the older race; the logged inputs stay as they are.
    zaznam.replace(1, verze.size(), "\"verze\":" + std::to_string(verzeScenare(scenar)));
    std::istringstream starsi(zaznam);
    const std::string csv = test::souborTestu("starsi.csv");
    std::ostringstream vystup, chyby;
    // The player reads the edited text from memory, while the file at this path keeps the current
    // version. Without the events and steps options the output is just the final table.
    EXPECT_EQ(prehraj({.zaznam = cesta, .csv = csv}, starsi, vystup, chyby), PREHRANO)
        << chyby.str();
    EXPECT_EQ(vystup.str(), tabulkaTextem(bezZaznamu.stav().TabulkaVysledku));
    EXPECT_EQ(obsah(csv), utf8NaCp1250(bezZaznamu.vysledky()));
}

INSTANTIATE_TEST_SUITE_P(Zavod, PrehraniStarsiVerze, ::testing::ValuesIn(scenareVerze(false)),
                         [](const auto& kontext) { return kontext.param.nazev; });

}  // namespace
}  // namespace vorlenta
