// The reports from the history's and the evening's windows as a user makes them: their menus
// "Výsledky" on the chosen race, racer or the evening open, a print through the print dialog
// (its answer scripted: the printer writes a PDF file), a PDF, the diplomas, the racer's card
// and the results site, with the club's name of the page "Tisk a web"; the site written again
// at the end of an evening.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "obnovahistorie.h"
#include "oknohistorie.h"
#include "oknovecera.h"
#include "oknovtestu.h"
#include "pdfvtestu.h"
#include "prevody.h"
#include "prikazy.h"
#include "prostreditestu.h"
#include "schopnostvecera.h"
#include "skriptovanedialogy.h"
#include "snimky.h"
#include "souborhistorie.h"
#include "souborvecera.h"
#include "strankatisku.h"
#include "vecervtestu.h"
#include "zaznamyscenaru.h"

using namespace vorlenta;
using namespace vorlenta::test;

namespace {

QAction* polozka(QWidget& okno, const QString& text) {
    auto* nabidka = okno.findChild<QMenu*>(QStringLiteral("nabidkaVysledku"));
    if (!nabidka) {
        return nullptr;
    }
    for (QAction* a : nabidka->actions()) {
        if (a->text() == text) {
            return a;
        }
    }
    return nullptr;
}

// The print dialog's answer: a printer that writes a PDF file.
std::function<int(QDialog&)> tiskDoSouboru(const QString& soubor) {
    return [soubor](QDialog& d) {
        auto* dialog = qobject_cast<QPrintDialog*>(&d);
        if (!dialog) {
            return int(QDialog::Rejected);
        }
        dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        dialog->printer()->setOutputFileName(soubor);
        return int(QDialog::Accepted);
    };
}

}  // namespace

class TestTiskOkna : public QObject {
    Q_OBJECT

  private slots:
    void vysledkyZOknaHistorie() {
        QTemporaryDir slozka;
        const auto soubor = [&](const char* nazev) {
            return slozka.filePath(QString::fromLatin1(nazev));
        };
        OknoVTestu o;
        o.schopnosti.historie = true;
        std::unique_ptr<CHlavniOkno> okno(o.postav());
        // The club's name, as the page "Tisk a web" keeps it.
        {
            StrankaTisku stranka(*o.dialogy);
            stranka.findChild<QLineEdit*>(QStringLiteral("klub"))
                ->setText(QStringLiteral("Klub testu tisku"));
            stranka.findChild<QLineEdit*>(QStringLiteral("podpisDiplomu"))
                ->setText(QStringLiteral("Předseda"));
            stranka.uloz();
        }
        okno->nabidka().akce(PRIKAZ_HISTORIE_ZAVODU)->trigger();
        auto* historie = okno->findChild<OknoHistorie*>();
        QVERIFY(historie);
        {
            auto databaze = otevriHistorii(historie->soubor().toStdString()).databaze;
            QVERIFY(databaze);
            zapisZavod(soubor("zavod-2027-01-15-190500.jsonl").toStdString(), 4, 12, 7);
            QCOMPARE(pridejZaznam(*databaze, soubor("zavod-2027-01-15-190500.jsonl").toStdString())
                         .pridano,
                     1);
        }
        QSignalSpy zobrazen(historie, &OknoHistorie::zavodZobrazen);
        historie->nacti();
        QSignalSpy seznam(historie, &OknoHistorie::seznamZobrazen);
        QVERIFY(seznam.wait(5000) || seznam.count() > 0);
        historie->vyberZavod(0);
        QTRY_VERIFY(historie->zavod().has_value());
        const DetailZavodu& zavod = *historie->zavod();
        const std::string vitez = zavod.vysledky.front().jmeno;

        // "Tisk ...": the print dialog, answered by a printer that writes a file.
        const QString tisk = soubor("tisk.pdf");
        o.dialogy->dialogy.push_back(tiskDoSouboru(tisk));
        QAction* tiskni = polozka(*historie, QStringLiteral("&Tisk ..."));
        QVERIFY(tiskni);
        tiskni->trigger();
        QVERIFY(QFile::exists(tisk));
        const std::string textTisku = textPdf(tisk.toStdString());
        QVERIFY(obsahujePoSobe(textTisku, {"Klub testu tisku", "Výsledky", "1.", vitez,
                                           CasNaText(*zavod.vysledky.front().nejlepsiKolo)}));

        // "Uložit jako PDF ..." and "Diplomy ...": a file each, its place asked.
        const QString pdf = soubor("zavod.pdf");
        const QString diplomy = soubor("diplomy.pdf");
        o.dialogy->soubory = {pdf, diplomy, soubor("web/index.html")};
        polozka(*historie, QStringLiteral("&Uložit jako PDF ..."))->trigger();
        QCOMPARE(textPdf(pdf.toStdString()), textTisku);
        polozka(*historie, QStringLiteral("&Diplomy ..."))->trigger();
        QCOMPARE(stranPdf(diplomy.toStdString()), 3);
        QVERIFY(obsahujePoSobe(textPdf(diplomy.toStdString()),
                               {"DIPLOM", "1.místo", vitez, "Předseda"}));
        // "Výsledky na web ...": the folder of the file chosen.
        polozka(*historie, QStringLiteral("Výsledky na &web ..."))->trigger();
        QVERIFY(QFile::exists(soubor("web/index.html")));
        QVERIFY(QFile::exists(soubor("web/zavod-1.html")));
        QVERIFY(okno->oznameni().zaznam().filter(QStringLiteral("Web výsledků zapsán")).size() ==
                1);
        QVERIFY(o.dialogy->zaznam.filter(QStringLiteral("CHYBI")).isEmpty());

        // "Karta závodníka ...": the racer of the chosen row of the race's results.
        QVERIFY(polozka(*historie, QStringLiteral("&Karta závodníka ..."))->isEnabled());
        o.dialogy->soubory = {soubor("karta.pdf")};
        historie->findChild<QTableWidget*>(QStringLiteral("vysledkyZavodu"))->setCurrentCell(0, 1);
        polozka(*historie, QStringLiteral("&Karta závodníka ..."))->trigger();
        QVERIFY(obsahujePoSobe(textPdf(soubor("karta.pdf").toStdString()),
                               {"Klub testu tisku", vitez, "Karta závodníka", "Závodů: 1",
                                CasNaText(*zavod.vysledky.front().nejlepsiKolo)}));
    }

    // The evening open in "Večer ...": its report printed and saved holds every heat's racers
    // with their places, laps and best laps as the evening's file has them, its diplomas the
    // first three; its end writes the site, with its pages, into the folder set.
    void vysledkyZOknaVecera() {
        QTemporaryDir slozka;
        const auto soubor = [&](const char* nazev) {
            return slozka.filePath(QString::fromLatin1(nazev));
        };
        OknoVTestu o;
        o.schopnosti.historie = true;
        o.schopnosti.vecer = true;
        std::unique_ptr<CHlavniOkno> okno(o.postav());
        {
            StrankaTisku stranka(*o.dialogy);
            stranka.findChild<QLineEdit*>(QStringLiteral("klub"))
                ->setText(QStringLiteral("Klub večerů"));
            stranka.findChild<QLineEdit*>(QStringLiteral("slozkaWebu"))->setText(soubor("web"));
            stranka.findChild<QCheckBox*>(QStringLiteral("webPoVeceru"))->setChecked(true);
            stranka.uloz();
        }
        const std::map<std::int64_t, std::string> jmena = {{1, "Jan Novák"},    {2, "Eva Černá"},
                                                           {3, "Petr Svoboda"}, {4, "Olga Malá"},
                                                           {5, "Lucie Malá"},   {6, "Hana Veselá"}};
        Vecer vecer = test::vecerSesti();
        for (Ucastnik& u : vecer.ucastnici) {
            u.jmeno = jmena.at(u.id);
        }
        QDir().mkpath(soubor("vecery"));
        SchopnostVecera& schopnost = *okno->schopnost<SchopnostVecera>();
        QCOMPARE(schopnost.sluzba().nastav(vecer, soubor("vecery/vecer.json")), QString());
        okno->nabidka().akce(PRIKAZ_KLUBOVY_VECER)->trigger();
        OknoVecera* oknoVecera = schopnost.okno();
        QVERIFY(oknoVecera);
        ulozSnimek(*oknoVecera, QStringLiteral("tisk-okno-vecera"));

        const QString tisk = soubor("vecer-tisk.pdf");
        o.dialogy->dialogy.push_back(tiskDoSouboru(tisk));
        polozka(*oknoVecera, QStringLiteral("&Tisk ..."))->trigger();
        const std::string text = textPdf(tisk.toStdString());
        std::vector<std::string> udaje = test::udajeVecera(vecer, jmena);
        udaje.insert(udaje.begin(), {"Klub večerů", vecer.nazev});
        QVERIFY(obsahujePoSobe(text, udaje));
        test::snimkyPdf(tisk.toStdString(), "vecer-z-okna");

        o.dialogy->soubory = {soubor("vecer.pdf"), soubor("vecer-diplomy.pdf")};
        polozka(*oknoVecera, QStringLiteral("&Uložit jako PDF ..."))->trigger();
        QCOMPARE(textPdf(soubor("vecer.pdf").toStdString()), text);
        polozka(*oknoVecera, QStringLiteral("&Diplomy ..."))->trigger();
        const StavVecera stav = stavVecera(vecer, odjeteRund(vecer));
        QCOMPARE(stranPdf(soubor("vecer-diplomy.pdf").toStdString()), 3);
        QVERIFY(obsahujePoSobe(
            textPdf(soubor("vecer-diplomy.pdf").toStdString()),
            {"1.místo", jmena.at(stav.vysledek[0].ucastnik), vecer.nazev, "2.místo",
             jmena.at(stav.vysledek[1].ucastnik), "3.místo", jmena.at(stav.vysledek[2].ucastnik)}));

        // The evening's end: the site of the history with the evenings of the evening's folder,
        // no question asked, a notice on the strip.
        const auto otazek = o.dialogy->zaznam.size();
        emit schopnost.sluzba().vecerSkoncil();
        const QString stranka = soubor("web/vecer-2027-01-15-5eb1a7.html");
        QTRY_VERIFY(QFile::exists(stranka));
        QVERIFY(QFile::exists(soubor("web/vecer-2027-01-15-5eb1a7-r2-2.html")));
        QFile index(soubor("web/index.html"));
        QVERIFY(index.open(QIODevice::ReadOnly));
        QVERIFY(index.readAll().contains("href=\"vecer-2027-01-15-5eb1a7.html\""));
        QCOMPARE(o.dialogy->zaznam.size(), otazek);
        QCOMPARE(okno->oznameni().zaznam().filter(QStringLiteral("večerů: 1")).size(), 1);
    }
};

VORLENTA_TEST_MAIN(TestTiskOkna)
#include "test_tisk_okna.moc"
