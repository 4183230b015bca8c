#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "caszaznamu.h"
#include "chybahistorie.h"
#include "dohistorie.h"
#include "dotazyhistorie.h"
#include "exporthistorie.h"
#include "historievtestu.h"
#include "kodovani.h"
#include "obnovahistorie.h"
#include "osagrafu.h"
#include "prehravani.h"
#include "prehravanizaznamu.h"
#include "prevody.h"
#include "rekordzavodu.h"
#include "schemahistorie.h"
#include "souborhistorie.h"
#include "souborytestu.h"
#include "textvysledku.h"
#include "vypishistorie.h"
#include "zaznamyscenaru.h"

namespace vorlenta {
namespace {

namespace fs = std::filesystem;

using test::novaHistorie;
using test::slozkaTestu;

std::string obsah(const std::string& cesta) {
    std::ifstream soubor(cesta, std::ios::binary);
    return {std::istreambuf_iterator<char>(soubor), {}};
}

// The player adds the races of every log given, never a race twice; a damaged log adds nothing
// of itself and the others still go in.
TEST(DoHistorie, ZavodNikdyDvakrat) {
    const std::string slozka = slozkaTestu("zaznamy");
    const auto zaznamy = test::zaznamyTestu(slozka);
    const std::string soubor = slozka + "/historie.sqlite";
    const std::string poskozeny = slozka + "/zavod-2026-12-16-100000.jsonl";
    std::ofstream(poskozeny) << obsah(zaznamy[0]).substr(0, 900) << "\n{nesmysl}\n"
                             << obsah(zaznamy[0]).substr(900);

    VolbyPrehravace volby{.zaznamy = {zaznamy[0], poskozeny, zaznamy[1]}, .doHistorie = soubor};
    std::ostringstream vystup, chyby;
    EXPECT_EQ(pridejDoHistorie(volby, vystup, chyby), CHYBA_ZAZNAMU);
    EXPECT_EQ(vystup.str(),
              "kola.jsonl: přidáno závodů 1, již v historii 0\n"
              "ukazka.jsonl: přidáno závodů 1, již v historii 0\n");
    EXPECT_NE(chyby.str().find("zavod-2026-12-16-100000.jsonl: nic nepřidáno."), std::string::npos)
        << chyby.str();

    volby.zaznamy = zaznamy;
    std::ostringstream znovu, bezChyb;
    EXPECT_EQ(pridejDoHistorie(volby, znovu, bezChyb), PREHRANO) << bezChyb.str();
    EXPECT_NE(znovu.str().find("kola.jsonl: přidáno závodů 0, již v historii 1\n"),
              std::string::npos);
    auto databaze = novaHistorie(soubor);
    const std::int64_t zavodu = databaze->hodnota("SELECT count(*) FROM zavody");
    EXPECT_EQ(zavodu,
              databaze->hodnota("SELECT count(DISTINCT zaznam || cislo_zavodu) FROM zavody"));
    EXPECT_EQ(databaze->hodnota("SELECT count(*) FROM zaznamy WHERE uplny = 0"), 0);
    // The scenarios hold every kind of session, each stored as the replayed race had it.
    EXPECT_EQ(databaze->hodnota("SELECT count(DISTINCT typ) FROM zavody WHERE typ IN ('Závod na "
                                "kola', 'Závod na čas', 'Kvalifikace', 'Trénink')"),
              4);
}

// The total time is the results file's, the one definition every view takes: the winner's is the
// race clock that the first finish stopped (not the sum of the winner's laps, which left out the
// time to the start crossing and so disagreed with the results file); no one else has one, their
// figure is the gap.
TEST(DoHistorie, CelkovyCasJakoVeVysledcich) {
    const std::string slozka = slozkaTestu("celkovy");
    const std::string zaznam = slozka + "/zavod-2026-12-15-200000.jsonl";
    test::zapisZavod(zaznam, 4, 12, 7);
    std::ifstream log(zaznam, std::ios::binary);
    PrehravacZaznamu prehravac;
    std::optional<SnimekZavodu> posledni;
    SledovaniPrehravani sledovani;
    sledovani.snimek = [&](const SnimekZavodu& s, const Udalost&, const PrehravacZaznamu&) {
        posledni = s;
    };
    prehrajZaznam(log, prehravac, sledovani);
    ASSERT_TRUE(posledni);
    const std::string vitez = CasNaText(static_cast<std::int32_t>(posledni->casZavodu));
    ASSERT_NE(posledni->vysledky.find("\"" + vitez + " (vítězný celkoví čas)\""),
              std::string::npos);

    auto databaze = novaHistorie(slozka + "/historie.sqlite");
    ASSERT_EQ(pridejZaznam(*databaze, zaznam).pridano, 1);
    EXPECT_EQ(databaze->hodnota("SELECT celkovy_cas_ms FROM vysledky WHERE poradi = 1"),
              posledni->casZavodu);
    EXPECT_EQ(databaze->hodnota("SELECT count(*) FROM vysledky WHERE poradi > 1 AND "
                                "celkovy_cas_ms IS NULL"),
              3);
}

// Every penalty, warning and penalty taken back is kept with its kind, its number in the race
// and the director's reason, and the race's export carries them; the refused ones are not kept.
TEST(DoHistorie, PenalizaceSDuvody) {
    const std::string slozka = slozkaTestu("penalizace");
    const std::string zaznam = slozka + "/zavod-2026-12-15-210000.jsonl";
    const auto scenare = test::scenareZavodu();
    const auto scenar = std::find_if(scenare.begin(), scenare.end(), [](const test::Scenar& s) {
        return s.nazev == "CasovePenalizace";
    });
    ASSERT_NE(scenar, scenare.end());
    test::zapisScenar(*scenar, zaznam);
    auto databaze = novaHistorie(slozka + "/historie.sqlite");
    ASSERT_EQ(pridejZaznam(*databaze, zaznam).pridano, 1);

    const auto detail = detailZavodu(*databaze, databaze->hodnota("SELECT id FROM zavody"));
    ASSERT_TRUE(detail);
    std::vector<std::string> penalizace;
    for (const UdalostHistorie& u : detail->udalosti) {
        if (u.penalizace) {
            penalizace.push_back(u.druh + " k" + std::to_string(u.kanal.value_or(0)) + " #" +
                                 std::to_string(u.cislo.value_or(0)) + " " + *u.penalizace + " " +
                                 std::to_string(u.pocet.value_or(-1)) + " " +
                                 u.duvod.value_or("?"));
        }
    }
    EXPECT_EQ(penalizace, (std::vector<std::string>{
                              "penalizace k1 #1 cas 5 Krácení trati",
                              "penalizace k2 #2 varovani 0 Nebezpečná jízda",
                              "zruseni_penalizace k1 #1 cas 5 Krácení trati",
                              "penalizace k1 #3 cas 4 Nerespektování pokynů",
                          }));
    const auto json = nlohmann::json::parse(jsonZavodu(*detail));
    const auto prvni = std::find_if(json["udalosti"].begin(), json["udalosti"].end(),
                                    [](const auto& u) { return u["druh"] == "penalizace"; });
    ASSERT_NE(prvni, json["udalosti"].end());
    EXPECT_EQ((*prvni)["duvod"], "Krácení trati");
    EXPECT_EQ((*prvni)["penalizace"], "cas");
    EXPECT_EQ((*prvni)["cislo"], 1);
}

// A race the history holds in part (the program went down during it) is offered and written
// anew from its log, to what a rebuild of the whole log gives.
TEST(DoHistorie, CastecnyZavodSeDoplniZeZaznamu) {
    const std::string cely = test::zaznamyTestu(slozkaTestu("zaznamy"))[0];
    const std::string slozka = slozkaTestu("doplneni");
    const std::string zaznam = slozka + "/zavod-2026-12-16-110000.jsonl";
    const std::string text = obsah(cely);
    std::ofstream(zaznam) << text.substr(0, text.size() * 2 / 3);

    auto doplnena = novaHistorie(slozka + "/historie.sqlite");
    ASSERT_EQ(pridejZaznam(*doplnena, zaznam).pridano, 1);
    doplnena->proved("UPDATE zavody SET uzavren = 0; UPDATE zaznamy SET uplny = 0");
    const std::int64_t kolPredPadem = doplnena->hodnota("SELECT count(*) FROM kola");
    std::ofstream(zaznam) << text;
    EXPECT_EQ(chybejiciZaznamy(*doplnena, slozka), std::vector<std::string>{zaznam});
    const VysledekObnovy vysledek = pridejZaznam(*doplnena, zaznam);
    EXPECT_EQ(vysledek.pridano, 1);
    EXPECT_GT(doplnena->hodnota("SELECT count(*) FROM kola"), kolPredPadem);
    EXPECT_TRUE(chybejiciZaznamy(*doplnena, slozka).empty());

    auto cista = novaHistorie(slozka + "/cista.sqlite");
    pridejZaznam(*cista, zaznam);
    EXPECT_EQ(test::vypisHistorie(*doplnena), test::vypisHistorie(*cista));
}

// A file that is no database is moved aside and a new history begins; a file of a newer
// program is neither written nor moved.
TEST(SouborHistorie, PoskozenyOdlozenNovejsiNedotcen) {
    const std::string slozka = slozkaTestu("soubory");
    const std::string poskozeny = slozka + "/historie.sqlite";
    std::ofstream(poskozeny) << std::string(8192, 'x');
    OtevrenaHistorie historie = otevriHistorii(poskozeny);
    ASSERT_TRUE(historie.databaze);
    EXPECT_EQ(historie.odlozena, slozka + "/historie.poskozena-1.sqlite");
    EXPECT_TRUE(obsah(historie.odlozena) == std::string(8192, 'x'));
    EXPECT_EQ(verzeSchematu(*historie.databaze), VERZE_HISTORIE);

    const std::string novejsi = slozka + "/novejsi.sqlite";
    Databaze(novejsi, Databaze::Rezim::zapis).proved("PRAGMA user_version = 99");
    const std::string puvodni = obsah(novejsi);
    const OtevrenaHistorie odmitnuta = otevriHistorii(novejsi);
    EXPECT_FALSE(odmitnuta.databaze);
    EXPECT_EQ(duvodChyby(odmitnuta.kod), "soubor je z novější verze programu");
    EXPECT_TRUE(odmitnuta.odlozena.empty());
    EXPECT_TRUE(obsah(novejsi) == puvodni);
    EXPECT_THROW(otevriKeCteni(novejsi), ChybaHistorie);
}

// The history as the first version of the program wrote it (committed as SQL) is upgraded in
// place: every race kept, each name a racer of the roster, the figures as a recount gives
// them, and the whole as a rebuild of the same log into a new history writes it.
TEST(SouborHistorie, Verze1SeAktualizujeNaMiste) {
    const std::string slozka = slozkaTestu("verze1");
    const std::string soubor = slozka + "/historie.sqlite";
    Databaze(soubor, Databaze::Rezim::zapis)
        .proved(obsah(std::string(VORLENTA_TESTY_HISTORIE) + "/historie-verze1.sql"));
    const auto pocty = [](Databaze& databaze) {
        return std::to_string(databaze.hodnota("SELECT count(*) FROM zavody")) + "/" +
               std::to_string(databaze.hodnota("SELECT count(*) FROM vysledky")) + "/" +
               std::to_string(databaze.hodnota("SELECT count(*) FROM kola")) + "/" +
               std::to_string(databaze.hodnota("SELECT count(*) FROM udalosti"));
    };
    const std::string predtim = pocty(*std::make_unique<Databaze>(soubor, Databaze::Rezim::cteni));
    auto historie = novaHistorie(soubor);
    EXPECT_EQ(verzeSchematu(*historie), VERZE_HISTORIE);
    EXPECT_EQ(pocty(*historie), predtim);
    EXPECT_EQ(historie->hodnota("SELECT count(*) FROM vysledky WHERE zavodnik IS NULL"), 0);
    EXPECT_EQ(test::ulozeneSouhrny(*historie), test::prepocteneSouhrny(*historie));
    const auto seznam = seznamZavodu(*historie);
    ASSERT_EQ(seznam.size(), 1u);
    EXPECT_EQ(seznam[0].zacatek, "2026-12-15 09:30:13");
    EXPECT_EQ(seznam[0].vitez, "Eva Černá");
    EXPECT_EQ(seznam[0].nejlepsiKolo, 4000);
    const auto detail = detailZavodu(*historie, seznam[0].id);
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->kola.size(), 8u);
    EXPECT_EQ(rekordDrahy(*historie, 20)->jmeno, "Jan Novák");
    const auto zavodnici = zavodniciHistorie(*historie);
    ASSERT_EQ(zavodnici.size(), 2u);
    const StrankaZavodnika eva = strankaZavodnika(*historie, zavodnici[0].id);
    EXPECT_EQ(eva.jmeno, "Eva Černá");
    EXPECT_EQ(eva.vitezstvi, 1);

    const std::string zaznam = slozka + "/zavod-2026-12-15-093012.jsonl";
    fs::copy_file(std::string(VORLENTA_TESTY_ZAZNAMU) + "/kola.jsonl", zaznam);
    auto obnovena = novaHistorie(slozka + "/obnovena.sqlite");
    ASSERT_EQ(pridejZaznam(*obnovena, zaznam).pridano, 1);
    EXPECT_EQ(test::vypisHistorie(*obnovena), test::vypisHistorie(*historie));
}

// The figures kept as the history is written equal a recount after every way it is written:
// races rebuilt from logs, a race held in part written anew, a best lap that got worse and a
// winner who lost the lead.
TEST(SouborHistorie, UlozeneSouhrnyOdpovidajiPrepoctu) {
    const std::string slozka = slozkaTestu("souhrny");
    auto historie = novaHistorie(slozka + "/historie.sqlite");
    for (const std::string& zaznam : test::zaznamyTestu(slozka)) {
        pridejZaznam(*historie, zaznam);
    }
    ASSERT_GT(historie->hodnota("SELECT count(*) FROM souhrny"), 3);
    EXPECT_EQ(test::ulozeneSouhrny(*historie), test::prepocteneSouhrny(*historie));

    const std::int64_t rekordni = historie->hodnota("SELECT zavod FROM rekordy LIMIT 1");
    historie->proved("UPDATE zavody SET uzavren = 0 WHERE id = " + std::to_string(rekordni));
    historie->proved("UPDATE zaznamy SET uplny = 0");
    for (const std::string& zaznam : test::zaznamyTestu(slozka)) {
        pridejZaznam(*historie, zaznam);
    }
    EXPECT_EQ(test::ulozeneSouhrny(*historie), test::prepocteneSouhrny(*historie));

    historie->proved(
        "UPDATE vysledky SET nejlepsi_kolo_ms = nejlepsi_kolo_ms + 100000 WHERE "
        "(zavod, kanal) IN (SELECT zavod, kanal FROM rekordy)");
    historie->proved("UPDATE vysledky SET poradi = 2 WHERE poradi = 1 AND kanal = 1");
    EXPECT_EQ(test::ulozeneSouhrny(*historie), test::prepocteneSouhrny(*historie));
    historie->proved("DELETE FROM zavody WHERE id IN (SELECT zavod FROM rekordy)");
    EXPECT_EQ(test::ulozeneSouhrny(*historie), test::prepocteneSouhrny(*historie));
}

// A tmpfs of its own, read-only or tiny; skipped where the test may not mount.
class MalaSlozka {
  public:
    MalaSlozka(const std::string& cesta, const char* volby) : cesta_(cesta) {
        fs::create_directories(cesta_);
        pripojena_ = mount("tmpfs", cesta_.c_str(), "tmpfs", 0, volby) == 0;
    }
    ~MalaSlozka() {
        if (pripojena_) {
            umount(cesta_.c_str());
        }
    }
    bool pripojena() const { return pripojena_; }
    void jenProCteni() { mount(nullptr, cesta_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr); }

  private:
    std::string cesta_;
    bool pripojena_ = false;
};

// A folder that takes no file and a disk that fills up: the reason in Czech, nothing else.
TEST(SouborHistorie, SlozkaJenProCteniAPlnyDisk) {
    const std::string slozka = slozkaTestu("tmpfs");
    MalaSlozka ctena(slozka + "/ctena", "size=1m");
    MalaSlozka plna(slozka + "/plna", "size=192k");
    if (!ctena.pripojena() || !plna.pripojena()) {
        GTEST_SKIP() << "tmpfs cannot be mounted here";
    }
    ctena.jenProCteni();
    const OtevrenaHistorie odmitnuta = otevriHistorii(slozka + "/ctena/historie.sqlite");
    EXPECT_FALSE(odmitnuta.databaze);
    EXPECT_EQ(duvodChyby(odmitnuta.kod), "soubor nebo jeho složku nelze zapisovat");

    auto historie = novaHistorie(slozka + "/plna/historie.sqlite");
    ASSERT_TRUE(historie);
    try {
        for (int i = 0; i < 100000; ++i) {
            historie->prikaz("INSERT INTO zaznamy (nazev) VALUES (?)")
                .s("zavod-" + std::string(200, 'x') + std::to_string(i))
                .proved();
        }
        FAIL() << "the disk never filled";
    } catch (const ChybaHistorie& chyba) {
        EXPECT_EQ(duvodChyby(chyba.kod()), "disk je plný") << chyba.what();
    }
}

TEST(CasZaznamu, ZNazvuAPosun) {
    EXPECT_EQ(casZNazvuZaznamu("zavod-2026-12-15-093012.jsonl"), "2026-12-15 09:30:12");
    EXPECT_EQ(casZNazvuZaznamu("zavod-2026-12-15-093012-2.jsonl"), "2026-12-15 09:30:12");
    EXPECT_EQ(casZNazvuZaznamu("zavod-2026-02-30-093012.jsonl"), "");
    EXPECT_EQ(casZNazvuZaznamu("kola.jsonl"), "");
    EXPECT_EQ(posunCas("2026-12-31 23:59:30", 45), "2027-01-01 00:00:15");
    EXPECT_EQ(posunCas("2028-02-28 23:00:00", 3600), "2028-02-29 00:00:00");
    EXPECT_EQ(posunCas("2026-12-15 09:30:12", -13), "2026-12-15 09:29:59");
}

// The laps as CSV in the results file's way, byte for byte in Windows-1250 (no field a formula
// for a spreadsheet: the leader's gap begins with "-"), and as JSON.
TEST(Export, CsvAJsonJednohoZavodu) {
    DetailZavodu zavod;
    zavod.zavod = {.id = 1,
                   .zaznam = "zavod-2026-12-15-093012.jsonl",
                   .cisloZavodu = 2,
                   .zacatek = "2026-12-15 09:31:00",
                   .typ = "Závod na kola",
                   .pocetKol = 2,
                   .delkaDrahy = 20,
                   .meritko = 32,
                   .casZavodu = 9000};
    zavod.kola = {{.kanal = 1,
                   .jmeno = "Jan Novák",
                   .kolo = 1,
                   .cas = 4512,
                   .rychlost = 510,
                   .poradi = 1,
                   .ztrata = "- průběžné vedení -",
                   .odStartu = 4600},
                  {.kanal = 2,
                   .jmeno = "Eva \"Blesk\" Černá",
                   .kolo = 1,
                   .poradi = 2,
                   .ztrata = "...",
                   .odStartu = 5100}};
    zavod.udalosti = {{.odStartu = 5100, .kanal = 2, .druh = "vyjeti", .pocet = 1}};
    EXPECT_EQ(utf8NaCp1250(csvKol(zavod)),
              utf8NaCp1250("\"Jméno závodníka:\",\"Kanál:\",\"Kolo:\",\"Čas kola:\",\"Rychlost:\","
                           "\"Pořadí:\",\"Ztráty na vedoucího závodníka:\",\"Čas od startu:\"\r\n"
                           "\"Jan Novák\",\"1\",\"1\",\"0:04:512 [m:s:ms]\",\"510 [km/h]\","
                           "\"1\",\"'- průběžné vedení -\",\"0:04:600 [m:s:ms]\"\r\n"
                           "\"Eva \"\"Blesk\"\" Černá\",\"2\",\"1\",\"... [m:s:ms]\","
                           "\"... [km/h]\",\"2\",\"...\",\"0:05:100 [m:s:ms]\""));
    const auto json = nlohmann::json::parse(jsonZavodu(zavod));
    EXPECT_EQ(json["zavod"]["zaznam"], "zavod-2026-12-15-093012.jsonl");
    EXPECT_EQ(json["kola"][1]["jmeno"], "Eva \"Blesk\" Černá");
    EXPECT_TRUE(json["kola"][1]["cas_ms"].is_null());
    EXPECT_EQ(json["udalosti"][0]["druh"], "vyjeti");
}

// A field a spreadsheet would take for a formula is neutralised, in a name as in any other
// field of the export; a sign or an at-sign inside a text is left as it is.
TEST(Export, ZadneVzorceProTabulku) {
    const std::vector<std::pair<std::string, std::string>> pripady = {
        {"=1+1", "'=1+1"},
        {"+420 777 123 456", "'+420 777 123 456"},
        {"-2+3+cmd|' /C calc'!A0", "'-2+3+cmd|' /C calc'!A0"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"Eva = Blesk", "Eva = Blesk"},
        {"'=1+1", "'=1+1"},
        {"", ""},
    };
    for (const auto& [hodnota, ocekavano] : pripady) {
        EXPECT_EQ(bezVzorce(hodnota), ocekavano) << hodnota;
        DetailZavodu zavod;
        zavod.kola = {{.kanal = 1, .jmeno = hodnota, .kolo = 1, .poradi = 1, .ztrata = "..."}};
        const std::string csv = csvKol(zavod);
        EXPECT_EQ(csv.substr(csv.find("\r\n") + 2, vUvozovkach(ocekavano).size() + 1),
                  vUvozovkach(ocekavano) + ",")
            << hodnota;
    }
}

// The lap times' axis ticks round numbers: a step of 1, 2, 2.5 or 5 times a power of ten, the
// ends multiples of it, the values inside with room to spare.
TEST(OsaGrafu, KulateZnacky) {
    struct Pripad {
        double nejmene, nejvice;
        OsaGrafu osa;
    };
    const std::vector<Pripad> pripady = {
        {12.6, 21.5, {12, 22, 2}},      // seconds of a club race
        {4.21, 4.58, {3.5, 5.5, 0.5}},  // a short track, laps within a few tenths
        {4.5, 4.5, {4, 5, 0.2}},        // one lap only
        {9.8, 37.4, {0, 40, 10}},       // a lap with a leaving of the track
        {61.2, 143.9, {40, 160, 20}},   // minutes of a long track
        {0.731, 0.742, {0, 1.25, 0.25}},
    };
    for (const Pripad& p : pripady) {
        const OsaGrafu osa = kulataOsa(p.nejmene, p.nejvice, 0.5);
        EXPECT_DOUBLE_EQ(osa.krok, p.osa.krok) << p.nejmene << ".." << p.nejvice;
        EXPECT_DOUBLE_EQ(osa.od, p.osa.od) << p.nejmene << ".." << p.nejvice;
        EXPECT_DOUBLE_EQ(osa.az, p.osa.az) << p.nejmene << ".." << p.nejvice;
        EXPECT_LT(osa.od, p.nejmene);
        EXPECT_GT(osa.az, p.nejvice);
        EXPECT_LE((osa.az - osa.od) / osa.krok, 7.0 + 1e-9);
    }
}

TEST(RekordZavodu, JenPrekonanyVTomtoZavode) {
    RekordZavodu rekord;
    const auto kolo = [](std::optional<std::int32_t> cas) {
        return Deni{.druh = DruhDeni::kolo, .radek = 0, .casKola = cas};
    };
    EXPECT_FALSE(rekord.kolo(kolo(1000), "Jan"));  // no record known: nothing to beat
    rekord.nastav(4000, "Eva");
    EXPECT_FALSE(rekord.kolo(kolo(4000), "Jan"));
    EXPECT_FALSE(rekord.kolo(kolo(std::nullopt), "Jan"));
    EXPECT_EQ(rekord.doplnekTitulku(), "");
    EXPECT_TRUE(rekord.kolo(kolo(3999), "Jan"));
    EXPECT_FALSE(rekord.kolo(kolo(3999), "Eva"));
    rekord.nastav(3000, "Eva");  // a late answer never hides a record of this race
    EXPECT_EQ(rekord.doplnekTitulku(), " / NOVÝ REKORD DRÁHY: 0:03:999 (Jan)");
    rekord.novyZavod();
    EXPECT_EQ(rekord.doplnekTitulku(), "");
}

}  // namespace
}  // namespace vorlenta
