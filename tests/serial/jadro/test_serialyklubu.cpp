#include <gtest/gtest.h>

#include "chybaserialu.h"
#include "databaze.h"
#include "historievtestu.h"
#include "schemahistorie.h"
#include "serialyklubu.h"
#include "sezonavtestu.h"
#include "vysledkyzhistorie.h"

namespace vorlenta {

namespace {

using test::PORADI_SEZONY;
using test::sezonaVTestu;
using test::slozkaTestu;

std::string textTymu(const std::vector<RadekTymu>& tymy) {
    std::string t;
    for (const RadekTymu& r : tymy) {
        t += std::to_string(r.poradi) + " " + r.tym + " " + std::to_string(r.celkem) + "\n";
    }
    return t;
}

std::string poradi(Databaze& databaze, const DefiniceSerialu& definice) {
    VysledkyZavoduHistorie zdroj(databaze);
    const StavSerialu stav = spoctiSerial(databaze, definice, zdroj);
    return textPoradi(stav.poradi, stav.jezdci);
}

TEST(SerialyKlubu, DefiniceVDatabaziKlubu) {
    const std::string slozka = slozkaTestu("definice");
    auto databaze = test::novaHistorie(slozka + "/historie.sqlite");
    EXPECT_EQ(verzeSchematu(*databaze), VERZE_HISTORIE);
    databaze->proved("INSERT INTO zavodnici (id, jmeno) VALUES (1, 'Jan'), (2, 'Eva')");
    SerialyKlubu serialy(*databaze);
    DefiniceSerialu d;
    d.nazev = "Zimní pohár";
    d.sezona = "2026/27";
    d.kola = {{"Leden", {{"zavod-a.jsonl", 1}, {"zavod-a.jsonl", 2}}},
              {"", {{"zavod-b.jsonl", 1}}}};
    d.bodovani = {DruhBodovani::porazenychPlusJedna, {7, 3}, 1, 2, 3, 4, 5, 1, 2};
    d.tridy = {{2, "Junioři"}};
    d.tymNejlepsich = 3;
    d.id = serialy.uloz(d);
    EXPECT_EQ(serialy.nacti(d.id), d);
    EXPECT_EQ(serialy.najdi("Zimní pohár"), d);

    // Another with the same name is refused and nothing changes.
    DefiniceSerialu jiny;
    jiny.nazev = "Zimní pohár";
    EXPECT_THROW(
        {
            try {
                serialy.uloz(jiny);
            } catch (const ChybaSerialu& e) {
                EXPECT_STREQ(e.what(), "Seriál \"Zimní pohár\" už existuje.");
                throw;
            }
        },
        ChybaSerialu);
    jiny.nazev = "";
    EXPECT_THROW(serialy.uloz(jiny), ChybaSerialu);
    EXPECT_EQ(serialy.seznam().size(), 1u);

    // A change replaces rounds and classes whole; a merged racer's class is the kept racer's.
    d.kola.pop_back();
    d.tridy = {{1, "Muži"}};
    serialy.uloz(d);
    databaze->proved("UPDATE zavodnici SET sloucen_do = 2 WHERE id = 1");
    const auto nacteny = serialy.nacti(d.id);
    ASSERT_TRUE(nacteny);
    EXPECT_EQ(nacteny->kola, d.kola);
    EXPECT_EQ(nacteny->tridy, (std::map<std::int64_t, std::string>{{2, "Muži"}}));

    serialy.smaz(d.id);
    EXPECT_TRUE(serialy.seznam().empty());
    EXPECT_EQ(databaze->hodnota("SELECT count(*) FROM zavody_serialu"), 0);
}

// The season of six evenings from race logs: one result dropped, two ties by count-back, the
// teams; then a changed points system, a penalty and a voided race, each seen at the next
// computation with nothing to rebuild.
TEST(SerialyKlubu, SezonaZeZaznamuAPrepocet) {
    const std::string slozka = slozkaTestu("sezona");
    auto sezona = sezonaVTestu(slozka);
    auto databaze = test::novaHistorie(sezona.historie);
    SerialyKlubu serialy(*databaze);
    auto definice = serialy.najdi("Klubový pohár");
    ASSERT_TRUE(definice);
    EXPECT_EQ(poradi(*databaze, *definice), PORADI_SEZONY);
    VysledkyZavoduHistorie zdroj(*databaze);
    EXPECT_EQ(textTymu(spoctiSerial(*databaze, *definice, zdroj).tymy),
              "1 Modří 93\n2 Červení 79\n");

    // 25-18-15-12-10: Tomáš's win in the last evening now outweighs Jana's thirds.
    definice->bodovani = sPredvolbou(definice->bodovani, PredvolbaBodu::body25);
    serialy.uloz(*definice);
    EXPECT_EQ(poradi(*databaze, *serialy.nacti(definice->id)),
              "1\tJan Novák\t105\t25\t15\t25\t25\t15\t(12)\n"
              "2\tEva Černá\t101\t18\t25\t18\t15\t25\t(10)\n"
              "3\tPetr Svoboda\t87\t15\t18\t(12)\t18\t18\t18\n"
              "4\tTomáš Král\t67\t10\t12\t10\t10\t(0)\t25\n"
              "5\tJana Dvořáková\t66\t12\t(10)\t15\t12\t12\t15\n");

    // A penalty afterwards: Jan disqualified in the fourth evening (as the history's writer
    // writes a disqualification), Petr and the others move up in that evening.
    definice = serialy.nacti(definice->id);
    definice->bodovani = sPredvolbou(definice->bodovani, PredvolbaBodu::body10);
    serialy.uloz(*definice);
    databaze->proved(
        "UPDATE vysledky SET diskvalifikovan = 1, poradi = NULL WHERE jmeno = 'Jan Novák' AND "
        "zavod = (SELECT id FROM zavody WHERE zaznam LIKE 'zavod-2027-04-%');"
        "UPDATE vysledky SET poradi = poradi - 1 WHERE zavod = (SELECT id FROM zavody WHERE "
        "zaznam LIKE 'zavod-2027-04-%') AND poradi IS NOT NULL");
    EXPECT_EQ(poradi(*databaze, *definice),
              "1\tEva Černá\t44\t8\t10\t8\t8\t10\t(4)\n"
              "2\tPetr Svoboda\t40\t6\t8\t(5)\t10\t8\t8\n"
              "3\tJan Novák\t37\t10\t6\t10\t(0)\t6\t5\n"
              "4\tTomáš Král\t28\t4\t5\t4\t5\t(0)\t10\n"
              "5\tJana Dvořáková\t28\t5\t(4)\t6\t6\t5\t6\n");

    // The sixth evening voided: its round scores nothing for anyone, and of two rounds without
    // points the earlier is dropped.
    databaze->proved("DELETE FROM zavody WHERE zaznam LIKE 'zavod-2027-06-%'");
    EXPECT_EQ(poradi(*databaze, *definice),
              "1\tEva Černá\t44\t8\t10\t8\t8\t10\t(0)\n"
              "2\tPetr Svoboda\t37\t6\t8\t5\t10\t8\t(0)\n"
              "3\tJan Novák\t32\t10\t6\t10\t(0)\t6\t0\n"
              "4\tJana Dvořáková\t26\t5\t4\t6\t6\t5\t(0)\n"
              "5\tTomáš Král\t18\t4\t5\t4\t5\t(0)\t0\n");
}

}  // namespace

}  // namespace vorlenta
