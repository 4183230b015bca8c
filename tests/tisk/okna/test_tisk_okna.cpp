// The reports from the history window as a user makes them: its menu "Výsledky" on the chosen
// race, a print through the print dialog (its answer scripted: the printer writes a PDF file),
// a PDF, the diplomas and the results site, with the club's name of the page "Tisk a web".
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include "obnovahistorie.h"
#include "oknohistorie.h"
#include "oknovtestu.h"
#include "pdfvtestu.h"
#include "prevody.h"
#include "prikazy.h"
#include "prostreditestu.h"
#include "skriptovanedialogy.h"
#include "souborhistorie.h"
#include "strankatisku.h"
#include "zaznamyscenaru.h"

using namespace vorlenta;
using namespace vorlenta::test;

namespace {

QAction* polozka(OknoHistorie& okno, const QString& text) {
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
        o.dialogy->dialogy.push_back([&](QDialog& d) {
            auto* dialog = qobject_cast<QPrintDialog*>(&d);
            if (!dialog) {
                return int(QDialog::Rejected);
            }
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(tisk);
            return int(QDialog::Accepted);
        });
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
    }
};

VORLENTA_TEST_MAIN(TestTiskOkna)
#include "test_tisk_okna.moc"
