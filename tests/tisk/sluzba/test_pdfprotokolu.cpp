/*
 * Checks written PDF reports and the results site by reading them back. The report tests build a
 * race, an evening or a season, make a Protokol of it, write it through zapis and look for the
 * expected figures, in order, in the text zapis returns. Those figures are largely put together
 * from the same structures the report is made from, so little is fixed by hand. The two
 * command-line tests run the program in a process of its own and judge its exit code, its error
 * text and the files it leaves. main sets up Qt before the tests run.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "databaze.h"
#include "historievtestu.h"
#include "obnovahistorie.h"
#include "odjezd.h"
#include "pdfprotokolu.h"
#include "pdfvtestu.h"
#include "prevody.h"
#include "prikaz.h"
#include "protokolserialu.h"
#include "protokolvecera.h"
#include "protokolyzhistorie.h"
#include "souborvecera.h"
#include "stavvecera.h"
#include "vecervtestu.h"
#include "webvecera.h"
#include "zaznamyscenaru.h"

namespace vorlenta {

namespace {

// Names a report must print whole: one long with spaces, one long without any.
const std::string DLOUHE =
    "Maximilián Bartoloměj Křišťan Vondráček-Hohenzollern z Dlouhé Louky "
    "nad Vltavou a Labem, mistr republiky v kategorii open";
// The two literals join into one word without a space, so it can be looked for in the PDF's text
// as it stands, while DLOUHE has to go through bezMezer first.
const std::string BEZ_MEZER =
    "Nejdelšíjménobezjedinémezerykterénaštěstížádnýjezdecklubunemá"
    "alereportmusíunéstikdyby";

// Owns the database, which lives as long as this struct does; the command-line tests end its scope
// before they start the program on the same file.
struct Historie {
    std::unique_ptr<Databaze> databaze;
    // Stays 0 until osmNaPatnact has added the race and read its id back.
    std::int64_t zavod = 0;
};

// A race of eight over 15 laps in a new history, two of its racers renamed to names no line
// holds.
Historie osmNaPatnact(const std::string& slozka) {
    // Only the database is given here; zavod keeps its default until the race is in.
    Historie h{test::novaHistorie(slozka + "/historie.sqlite")};
    const std::string zaznam = slozka + "/zavod-2027-01-15-190500.jsonl";
    test::zapisZavod(zaznam, 8, 15, 7);
    // EXPECT and not ASSERT: a failed ASSERT returns without a value, which a function returning
    // Historie can't do.
    EXPECT_EQ(pridejZaznam(*h.databaze, zaznam).pridano, 1);
    // The renaming comes after the import, when the old names are there to be found. One command
    // is run twice: the new name binds to the first question mark, the old one to the second. The
    // race's test looks for both new names, so a renaming that missed would show there.
    Prikaz prejmenuj = h.databaze->prikaz("UPDATE zavodnici SET jmeno = ? WHERE jmeno = ?");
    prejmenuj.s(DLOUHE, std::string("Eva Černá")).proved();
    prejmenuj.s(BEZ_MEZER, std::string("Tomáš Král")).proved();
    // One record went into a new history, so the first race of the list is the one just added.
    h.zavod = seznamZavodu(*h.databaze).front().id;
    return h;
}

// The logo is painted in memory, so the tests need no picture file.
HlavickaProtokolu hlavickaKlubu() {
    QImage logo(300, 200, QImage::Format_RGB32);
    logo.fill(QColor(0x1e, 0x88, 0xe5));
    QPainter p(&logo);
    p.fillRect(40, 40, 220, 120, Qt::yellow);
    return {QStringLiteral("Autodráhový klub Vorlenta Horní Dolní, z. s."), logo};
}

// An empty string from ulozPdf means success. The text comes back without white space, so a caller
// searches it through obsahujePoSobe, which strips the spaces of what it looks for, or strips them
// itself.
std::string zapis(const Protokol& s, const std::string& cesta) {
    EXPECT_EQ(ulozPdf(s, hlavickaKlubu(), QString::fromStdString(cesta)).toStdString(), "");
    return test::textPdf(cesta);
}

}  // namespace

TEST(PdfProtokolu, ZavodVysledkyAKolaJakoHistorie) {
    const std::string slozka = test::slozkaTestu("zavod");
    Historie h = osmNaPatnact(slozka);
    const DetailZavodu detail = *detailZavodu(*h.databaze, h.zavod);
    const std::string pdf = slozka + "/zavod.pdf";
    const std::string text = zapis(*protokolZavoduZHistorie(*h.databaze, h.zavod), pdf);
    test::snimkyPdf(pdf, "zavod");

    // Stops the test here on a wrong count: with an empty list the loops below would add no rows
    // and the checks would pass on the headings alone.
    ASSERT_EQ(detail.vysledky.size(), 8u);
    std::vector<std::string> radky = {"Autodráhový klub Vorlenta", "Výsledky"};
    for (const VysledekZavodnika& v : detail.vysledky) {
        // The cells are joined with nothing between them because textPdf drops the white space
        // between columns: position 1 on channel 3 with 15 laps reads "1.3", the name, "15" and
        // the best lap. As one string they must also be neighbours in the PDF.
        radky.push_back((v.poradi ? std::to_string(*v.poradi) + "." : "\u2013") +
                        std::to_string(v.kanal) + v.jmeno + std::to_string(v.kola) +
                        CasNaText(v.nejlepsiKolo.value()));
    }
    EXPECT_TRUE(test::obsahujePoSobe(text, radky));
    EXPECT_NE(text.find(test::bezMezer(DLOUHE)), std::string::npos);
    EXPECT_NE(text.find(BEZ_MEZER), std::string::npos);
    // Every lap with the position after it, lap by lap in the results' order of racers.
    std::vector<std::string> kola;
    // Expects the lap's number and then the racers' times in the order of the results. Laps are
    // matched to racers by channel; a racer without that lap adds nothing, so the next one's time
    // is expected in its place.
    for (int kolo = 1; kolo <= 15; ++kolo) {
        kola.push_back(std::to_string(kolo));
        for (const VysledekZavodnika& v : detail.vysledky) {
            for (const KoloHistorie& k : detail.kola) {
                if (k.kanal == v.kanal && k.kolo == kolo) {
                    kola.push_back(CasNaText(k.cas.value()) + "(" + std::to_string(k.poradi) +
                                   ".)");
                }
            }
        }
    }
    EXPECT_TRUE(test::obsahujePoSobe(text, kola));
    // A new call searches from the start of the text again, so the headings are checked apart from
    // the laps above.
    EXPECT_TRUE(test::obsahujePoSobe(text, {"Časykol", "Pořadí"}));
    const int stran = test::stranPdf(pdf);
    EXPECT_GE(stran, 2);
    // The last page must carry its own number and the total: with three pages the text holds
    // "Strana3z3".
    EXPECT_NE(text.find("Strana" + std::to_string(stran) + "z" + std::to_string(stran)),
              std::string::npos);
    // The carried face, embedded: the same report on every machine.
    const std::string pisma = test::pismaPdf(pdf);
    EXPECT_NE(pisma.find("LiberationSans"), std::string::npos) << pisma;
    // An empty list of fonts fails as well, since vseVlozeno wants at least one.
    EXPECT_TRUE(test::vseVlozeno(pisma)) << pisma;
}

TEST(PdfProtokolu, KartaZavodnikaSRekordem) {
    const std::string slozka = test::slozkaTestu("karta");
    Historie h = osmNaPatnact(slozka);
    const DetailZavodu detail = *detailZavodu(*h.databaze, h.zavod);
    const std::int64_t vitez = detail.vysledky.front().zavodnik;
    const StrankaZavodnika stranka = strankaZavodnika(*h.databaze, vitez);
    const std::string pdf = slozka + "/karta.pdf";
    // The series is handed in by the caller, not read from the history: its 1, 10, 1 and 1 are
    // expected below as "1.", "10" and "1 z 1".
    const std::string text = zapis(
        kartaZavodnikaZHistorie(*h.databaze, vitez, {{"Zimní seriál 2027", 1, 10, 1, 1}}), pdf);
    test::snimkyPdf(pdf, "karta");
    EXPECT_TRUE(test::obsahujePoSobe(
        text, {stranka.jmeno, "Zimní seriál 2027", "1.", "10", "1 z 1", "Závodů: 1", "vítězství: 1",
               "20 m", CasNaText(*stranka.drahy.front().nejlepsiKolo)}));
    const RekordDrahy rekord = *rekordDrahy(*h.databaze, 20);
    // The track's record may belong to a racer other than the winner; the card is checked for it
    // only when the holder is the racer on the card.
    if (rekord.jmeno == stranka.jmeno) {
        EXPECT_TRUE(test::obsahujePoSobe(text, {"Rekordy dráhy", CasNaText(rekord.cas)}));
    }
}

TEST(PdfProtokolu, DiplomyPrvnimTremNaStranuKazdy) {
    const std::string slozka = test::slozkaTestu("diplomy");
    Historie h = osmNaPatnact(slozka);
    const DetailZavodu detail = *detailZavodu(*h.databaze, h.zavod);
    TextyDiplomu texty;
    texty.uvod = "za vynikající umístění";
    texty.podpis = "Jiří Předseda, předseda klubu";
    const std::string pdf = slozka + "/diplomy.pdf";
    const std::string text = zapis(*diplomyZavoduZHistorie(*h.databaze, h.zavod, texty), pdf);
    test::snimkyPdf(pdf, "diplomy");
    EXPECT_EQ(test::stranPdf(pdf), 3);
    std::vector<std::string> ocekavane;
    // The search moves forward only, so the second diploma's texts must follow the signature of
    // the first: this proves the order 1, 2, 3 and that each diploma is complete.
    for (std::size_t i = 0; i < 3; ++i) {
        ocekavane.insert(ocekavane.end(),
                         {"DIPLOM", std::to_string(i + 1) + ".místo", detail.vysledky[i].jmeno,
                          "za vynikající umístění", "Závodnakola", "15.1.2027",
                          "Jiří Předseda, předseda klubu"});
    }
    EXPECT_TRUE(test::obsahujePoSobe(text, ocekavane));
}

TEST(PdfProtokolu, NezapisovatelnySouborNicNeprepise) {
    const std::string slozka = test::slozkaTestu("chyba");
    // The folder "neni" is not created, so the file can't be opened for writing. zapis is no use
    // here, as it expects an empty error text.
    const QString chyba =
        ulozPdf(Protokol{"Titul"}, {}, QString::fromStdString(slozka + "/neni/x.pdf"));
    EXPECT_TRUE(chyba.startsWith(QStringLiteral("Soubor "))) << chyba.toStdString();
}

// The evening of six (vecervtestu.h), two with names no line holds.
const std::map<std::int64_t, std::string> JMENA_VECERA = {{1, "Jan Novák"},    {2, DLOUHE},
                                                          {3, "Petr Svoboda"}, {4, BEZ_MEZER},
                                                          {5, "Lucie Malá"},   {6, "Hana Veselá"}};

TEST(PdfProtokolu, VecerProgramRozjizdkyPoradiAVysledek) {
    const Vecer vecer = test::vecerSesti();
    // The final result is among the figures looked for, so the evening must be finished before its
    // report is worth checking.
    ASSERT_TRUE(stavVecera(vecer, odjeteRund(vecer)).hotovo);
    const std::string slozka = test::slozkaTestu("vecer");
    const std::string pdf = slozka + "/vecer.pdf";
    const std::string text = zapis(protokolVecera(vecer, odjeteRund(vecer), JMENA_VECERA), pdf);
    test::snimkyPdf(pdf, "vecer");
    EXPECT_TRUE(test::obsahujePoSobe(text, test::udajeVecera(vecer, JMENA_VECERA)));
}

// A season of three rounds with the worst result dropped: every racer's position, total and
// points of each round, the dropped one in parentheses, a round without a result as a dash.
TEST(PdfProtokolu, SerialPoradiSeSkrtanymiABody) {
    const std::map<std::int64_t, std::string> jmena = {
        {1, "Jan Novák"}, {2, "Eva Černá"}, {3, DLOUHE}, {4, "Olga Malá"}};
    std::vector<ZavodSerialu> kola(3);
    // A disqualified racer is listed without a position, which differs from a racer missing from
    // the round: racers 3 and 4 are absent from the second round, racer 4 from the third too.
    kola[0].vysledky = {{.jezdec = 2, .poradi = 1},
                        {.jezdec = 1, .poradi = 2},
                        {.jezdec = 3, .diskvalifikovan = true},
                        {.jezdec = 4, .poradi = 3}};
    kola[1].vysledky = {{.jezdec = 1, .poradi = 1}, {.jezdec = 2, .poradi = 2}};
    kola[2].vysledky = {
        {.jezdec = 3, .poradi = 1}, {.jezdec = 1, .poradi = 2}, {.jezdec = 2, .poradi = 3}};
    BodovaniSerialu bodovani;
    bodovani.skrtat = 1;
    const std::vector<RadekSerialu> poradi = poradiSerialu(kola, bodovani);
    const std::string slozka = test::slozkaTestu("serial");
    const std::string pdf = slozka + "/serial.pdf";
    const std::string text =
        zapis(protokolSerialu("Zimní seriál 2027", {"Večer 15. 1.", "Večer 22. 1.", "Večer 29. 1."},
                              poradi, jmena),
              pdf);
    test::snimkyPdf(pdf, "serial");
    std::vector<std::string> udaje = {"Zimní seriál 2027", "Pořadí"};
    for (const RadekSerialu& r : poradi) {
        // The row is built the same way as in test::radkySerialu, so a change to the report's row
        // concerns both places.
        std::string radek = (r.poradi ? std::to_string(*r.poradi) + "." : "–") +
                            jmena.at(r.jezdec) + std::to_string(r.celkem);
        for (const BodyZavodu& b : r.zavody) {
            const std::string body = b.vysledek ? std::to_string(b.body) : "–";
            radek += b.skrtnuto ? "(" + body + ")" : body;
        }
        udaje.push_back(radek);
    }
    udaje.insert(udaje.end(), {"Kola", "Večer 29. 1.", "Body po kolech"});
    EXPECT_TRUE(test::obsahujePoSobe(text, udaje));
    // Jan: 8 + 10 + 8 with the earlier 8 dropped; Olga: 6, then two rounds without a result,
    // the earlier dropped.
    EXPECT_TRUE(test::obsahujePoSobe(text, {"1.JanNovák18(8)108"}));
    // The first 6 is the total and the second the points of round one; the dropped dash keeps its
    // parentheses.
    EXPECT_TRUE(test::obsahujePoSobe(text, {"OlgaMalá66(–)–"}));
}

// `vorlenta-vecer pdf` and `web` as a club's script runs them, on the history's file.
TEST(PdfProtokolu, PrikazovaRadkaPdfAWeb) {
    const std::string slozka = test::slozkaTestu("prikaz");
    std::int64_t zavod = 0;
    {
        // The block ends the history's life before the program opens the same file.
        Historie h = osmNaPatnact(slozka);
        zavod = h.zavod;
    }
    const std::string h = slozka + "/historie.sqlite";
    const std::string program = std::string("'") + VECER_PROGRAM + "' ";
    // Returns the program's exit code. Each run overwrites the files "vystup" and "chyby", so an
    // error text has to be read before the next run.
    const auto spust = [&](const std::string& argumenty) {
        return WEXITSTATUS(std::system(
            (program + argumenty + " >'" + slozka + "/vystup' 2>'" + slozka + "/chyby'").c_str()));
    };
    EXPECT_EQ(spust("pdf '" + h + "' --zavod " + std::to_string(zavod) + " -o '" + slozka +
                    "/z.pdf' --klub 'Klub z příkazové řádky'"),
              0);
    EXPECT_TRUE(test::obsahujePoSobe(test::textPdf(slozka + "/z.pdf"),
                                     {"Klub z příkazové řádky", "Výsledky", "Jan Novák"}));
    EXPECT_EQ(spust("pdf '" + h + "' --zavod " + std::to_string(zavod) + " --diplomy -o '" +
                    slozka + "/d.pdf'"),
              0);
    EXPECT_EQ(test::stranPdf(slozka + "/d.pdf"), 3);
    EXPECT_EQ(spust("web '" + h + "' -o '" + slozka + "/web'"), 0);
    EXPECT_TRUE(std::filesystem::exists(slozka + "/web/index.html"));
    EXPECT_TRUE(std::filesystem::exists(slozka + "/web/zavod-" + std::to_string(zavod) + ".html"));
    // Exit code 1 stands for a race the history doesn't hold; the runs below with a missing
    // argument give 2.
    EXPECT_EQ(spust("pdf '" + h + "' --zavod 999 -o '" + slozka + "/x.pdf'"), 1);
    EXPECT_EQ(test::vystupPrikazu("cat '" + slozka + "/chyby'"),
              "V historii závodů není závod 999.\n");
    EXPECT_FALSE(std::filesystem::exists(slozka + "/x.pdf"));
    EXPECT_EQ(spust("pdf '" + h + "' -o '" + slozka + "/x.pdf'"), 2);
    EXPECT_EQ(spust("web '" + h + "'"), 2);
}

// `vorlenta-vecer pdf --vecer` by the evening's file or its name in a folder of evenings, the
// racers named by the history's roster, and `web --vecery` with the evening's pages.
TEST(PdfProtokolu, PrikazovaRadkaVecera) {
    const std::string slozka = test::slozkaTestu("prikaz-vecera");
    std::map<std::int64_t, std::string> jmena;
    {
        Historie h = osmNaPatnact(slozka);
        // The names are read after the renaming, so the evening's report must cope with both long
        // names too.
        jmena = jmenaSoupisky(*h.databaze);
    }
    const Vecer vecer = test::vecerSesti();
    std::filesystem::create_directories(slozka + "/vecery");
    ASSERT_EQ(ulozVecer(slozka + "/vecery/zimni.json", vecer), "");
    const std::string h = "'" + slozka + "/historie.sqlite' ";
    const std::string program = std::string("'") + VECER_PROGRAM + "' ";
    const auto spust = [&](const std::string& argumenty) {
        return WEXITSTATUS(std::system(
            (program + argumenty + " >'" + slozka + "/vystup' 2>'" + slozka + "/chyby'").c_str()));
    };
    const std::string vOSlozce = " --vecery '" + slozka + "/vecery'";
    EXPECT_EQ(spust("pdf " + h + "--vecer '" + slozka + "/vecery/zimni.json' -o '" + slozka +
                    "/v.pdf' --klub 'Klub večera'"),
              0);
    std::vector<std::string> udaje = test::udajeVecera(vecer, jmena);
    udaje.insert(udaje.begin(), {"Klub večera", vecer.nazev});
    const std::string text = test::textPdf(slozka + "/v.pdf");
    EXPECT_TRUE(test::obsahujePoSobe(text, udaje));
    EXPECT_EQ(spust("pdf " + h + "--vecer '" + vecer.nazev + "'" + vOSlozce + " -o '" + slozka +
                    "/n.pdf' --klub 'Klub večera'"),
              0);
    // The same evening found by its name must give the same text as by its file; both runs pass
    // the same club, which is part of that text.
    EXPECT_EQ(test::textPdf(slozka + "/n.pdf"), text);
    EXPECT_EQ(spust("pdf " + h + "--vecer '" + vecer.nazev + "'" + vOSlozce + " --diplomy -o '" +
                    slozka + "/d.pdf'"),
              0);
    EXPECT_EQ(test::stranPdf(slozka + "/d.pdf"), 3);
    EXPECT_EQ(spust("pdf " + h + "--vecer 'Jiný večer'" + vOSlozce + " -o '" + slozka + "/x.pdf'"),
              1);
    EXPECT_EQ(test::vystupPrikazu("cat '" + slozka + "/chyby'"),
              "Večer Jiný večer není soubor ani název večera ve složce " + slozka + "/vecery.\n");
    EXPECT_FALSE(std::filesystem::exists(slozka + "/x.pdf"));
    // A race and an evening asked for together count as wrong usage, hence 2 and not the 1 of an
    // evening not found.
    EXPECT_EQ(spust("pdf " + h + "--zavod 1 --vecer 'Jiný večer' -o '" + slozka + "/x.pdf'"), 2);
    EXPECT_EQ(spust("web " + h + "-o '" + slozka + "/web'" + vOSlozce), 0);
    EXPECT_TRUE(std::filesystem::exists(slozka + "/web/" + zakladVecera(vecer) + "-r1-1.html"));
    EXPECT_NE(test::vystupPrikazu("cat '" + slozka + "/web/index.html'")
                  .find("href=\"" + zakladVecera(vecer) + ".html\""),
              std::string::npos);
}

}  // namespace vorlenta

int main(int argc, char** argv) {
    // No screen is needed to write a PDF; the list of tests is read without one too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // Must come before QGuiApplication is constructed, which is when Qt picks its platform; a
        // value set from outside is kept.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Lives until main returns, since the fonts and text drawing of the reports need it throughout
    // the tests.
    QGuiApplication aplikace(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
