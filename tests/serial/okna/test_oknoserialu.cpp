// "Seriály ..." in the main window on the season of six evenings built from race logs: the
// standings with the dropped results marked, ties broken by count-back, the team table, the
// chart and a racer's season; the points system changed in the window and a result changed by
// another connection, each followed at once; the exports with no formula in a field.
#include <QAction>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLegendMarker>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include "databaze.h"
#include "hlavniokno.h"
#include "nabidkaokna.h"
#include "oknoserialu.h"
#include "oknovtestu.h"
#include "prikazy.h"
#include "prostreditestu.h"
#include "schopnostserialu.h"
#include "sezonavtestu.h"
#include "skriptovanedialogy.h"
#include "sluzbaserialu.h"
#include "snimky.h"

using namespace vorlenta;
using namespace vorlenta::test;

namespace {

// The table as `vorlenta-vecer serie` prints it: the team's column left out.
QString radkyTabulky(const QTableWidget& t) {
    QString text;
    for (int r = 0; r < t.rowCount(); ++r) {
        for (int s = 0; s < t.columnCount(); ++s) {
            if (s == 2) {
                continue;
            }
            text += (s == 0 ? QString() : QStringLiteral("\t")) + t.item(r, s)->text();
        }
        text += QLatin1Char('\n');
    }
    return text;
}

QString radkyTymu(const QTableWidget& t) {
    QString text;
    for (int r = 0; r < t.rowCount(); ++r) {
        text += QStringLiteral("%1 %2 %3\n")
                    .arg(t.item(r, 0)->text(), t.item(r, 1)->text(), t.item(r, 2)->text());
    }
    return text;
}

QByteArray obsah(const QString& cesta) {
    QFile soubor(cesta);
    soubor.open(QIODevice::ReadOnly);
    return soubor.readAll();
}

}  // namespace

class TestOknoSerialu : public QObject {
    Q_OBJECT

    std::unique_ptr<CHlavniOkno> okno_;
    SkriptovaneDialogy* d_ = nullptr;
    QTemporaryDir slozka_;
    SezonaVTestu sezona_;

    SluzbaSerialu& sluzba() const { return okno_->schopnost<SchopnostSerialu>()->sluzba(); }
    OknoSerialu& serialy() const { return *okno_->schopnost<SchopnostSerialu>()->okno(); }
    template <typename T>
    T& prvek(const char* nazev) const {
        T* p = serialy().findChild<T*>(QString::fromLatin1(nazev));
        Q_ASSERT(p != nullptr);
        return *p;
    }
    QTabWidget& karty() const { return *serialy().findChild<QTabWidget*>(); }
    void snimek(const QString& nazev) {
        QTest::qWait(50);  // the chart lays itself out on the next turn of the loop
        ulozSnimek(serialy(), nazev);
    }

  private slots:
    void initTestCase() {
        OknoVTestu o;
        o.schopnosti.serial = true;
        o.zavislosti.slozkaZaznamu = slozka_.filePath(QStringLiteral("zavody"));
        okno_.reset(o.postav());
        okno_->setAttribute(Qt::WA_DeleteOnClose, false);
        d_ = o.dialogy;
        okno_->show();
        // The season where the program keeps its history.
        const QString data = QFileInfo(sluzba().soubor()).path();
        QVERIFY(QDir().mkpath(data));
        sezona_ = sezonaVTestu(data.toStdString());
    }

    void cleanupTestCase() { okno_.reset(); }

    void poradiSezony() {
        okno_->nabidka().akce(PRIKAZ_SERIALY)->trigger();
        QVERIFY(serialy().isVisible());
        QCOMPARE(prvek<QComboBox>("serialy").currentText(), QStringLiteral("Klubový pohár (2027)"));
        const auto& poradi = prvek<QTableWidget>("poradi");
        QCOMPARE(radkyTabulky(poradi), QString::fromUtf8(PORADI_SEZONY));
        // Jan's dropped fifth evening: struck through; Tomáš's evening without a result: grey.
        QVERIFY(poradi.item(0, 9)->font().strikeOut());
        QVERIFY(!poradi.item(0, 8)->font().strikeOut());
        QCOMPARE(poradi.item(3, 8)->toolTip(), QStringLiteral("Škrtnutý výsledek"));
        QCOMPARE(poradi.item(0, 2)->text(), QStringLiteral("Modří"));
        QCOMPARE(radkyTymu(prvek<QTableWidget>("tymy")),
                 QStringLiteral("1 Modří 93\n2 Červení 79\n"));
        snimek(QStringLiteral("serial-poradi"));

        karty().setCurrentIndex(1);
        snimek(QStringLiteral("serial-tymy"));

        karty().setCurrentIndex(2);
        QChart* graf = prvek<QChartView>("graf").chart();
        QCOMPARE(graf->series().size(), 5);
        QCOMPARE(graf->locale().decimalPoint(), QStringLiteral(","));
        snimek(QStringLiteral("serial-graf"));
    }

    // A double click on a name: the racer's season, with their dropped result.
    void sezonaJezdce() {
        karty().setCurrentIndex(0);
        auto& poradi = prvek<QTableWidget>("poradi");
        emit poradi.cellDoubleClicked(1, 1);
        QCOMPARE(karty().currentIndex(), 3);
        QCOMPARE(prvek<QLabel>("souhrnJezdce").text(),
                 QStringLiteral("Eva Černá – 2. místo, 42 bodů, výsledků: 6"));
        const auto& sezona = prvek<QTableWidget>("sezonaJezdce");
        QCOMPARE(sezona.rowCount(), 6);
        QCOMPARE(sezona.item(5, 1)->text(), QStringLiteral("5"));
        QCOMPARE(sezona.item(5, 2)->text(), QStringLiteral("(4)"));
        QCOMPARE(sezona.item(5, 3)->text(), QStringLiteral("ne, škrtnuto"));
        snimek(QStringLiteral("serial-jezdec"));
    }

    // The points system changed in the window afterwards: the standings follow at once, and
    // the command line's lines are the window's.
    void zmenaBodovani() {
        karty().setCurrentIndex(4);
        auto& predvolba = prvek<QComboBox>("predvolba");
        predvolba.setCurrentIndex(predvolba.findData(static_cast<int>(PredvolbaBodu::body25)));
        emit predvolba.activated(predvolba.currentIndex());
        snimek(QStringLiteral("serial-nastaveni"));
        prvek<QPushButton>("ulozit").click();
        QCOMPARE(prvek<QLabel>("hlaseni").text(),
                 QStringLiteral("Seriál \"Klubový pohár\" je uložen."));
        QCOMPARE(radkyTabulky(prvek<QTableWidget>("poradi")),
                 QStringLiteral("1\tJan Novák\t105\t25\t15\t25\t25\t15\t(12)\n"
                                "2\tEva Černá\t101\t18\t25\t18\t15\t25\t(10)\n"
                                "3\tPetr Svoboda\t87\t15\t18\t(12)\t18\t18\t18\n"
                                "4\tTomáš Král\t67\t10\t12\t10\t10\t(0)\t25\n"
                                "5\tJana Dvořáková\t66\t12\t(10)\t15\t12\t12\t15\n"));
        QString chyba;
        const auto stav = sluzba().stav(*sluzba().serial(sezona_.definice.id, chyba), chyba);
        QCOMPARE(radkyTabulky(prvek<QTableWidget>("poradi")),
                 QString::fromStdString(textPoradi(stav->poradi, stav->jezdci)));
    }

    // A result changed by another program (a penalty written by the history's writer): the
    // service notices the file's change and the window computes again. Tomáš loses his win of
    // the last evening, and those behind him there move up.
    void zmenaVysledku() {
        {
            Databaze jina(sezona_.historie, Databaze::Rezim::zapis);
            jina.proved(
                "UPDATE vysledky SET diskvalifikovan = 1, poradi = NULL WHERE jmeno = 'Tomáš "
                "Král' AND zavod = (SELECT id FROM zavody WHERE zaznam LIKE 'zavod-2027-06-%')");
        }
        sluzba().over();
        const auto& poradi = prvek<QTableWidget>("poradi");
        QCOMPARE(poradi.item(3, 1)->text(), QStringLiteral("Jana Dvořáková"));
        QCOMPARE(poradi.item(4, 1)->text(), QStringLiteral("Tomáš Král"));
        QCOMPARE(poradi.item(4, 3)->text(), QStringLiteral("42"));
    }

    void exporty() {
        {
            Databaze jina(sezona_.historie, Databaze::Rezim::zapis);
            jina.proved("UPDATE zavodnici SET jmeno = '=1+1' WHERE jmeno = 'Petr Svoboda'");
        }
        sluzba().over();
        karty().setCurrentIndex(0);
        const QString csv = slozka_.filePath(QStringLiteral("serial.csv"));
        d_->soubory.push_back(csv);
        serialy().exportujCsv();
        const QByteArray bajty = obsah(csv);
        QVERIFY(bajty.startsWith("\xef\xbb\xbf\"Pořadí\";\"Jezdec\";\"Tým\";\"Celkem\";\"1.\""));
        // Petr, renamed, won the last evening once Tomáš was disqualified there.
        QVERIFY2(bajty.contains("\r\n\"3\";\"'=1+1\";\"Červení\";\"94\";"), bajty.constData());

        const QString json = slozka_.filePath(QStringLiteral("serial.json"));
        d_->soubory.push_back(json);
        serialy().exportujJson();
        const QJsonObject serial = QJsonDocument::fromJson(obsah(json)).object();
        QCOMPARE(serial[QStringLiteral("nazev")].toString(), QStringLiteral("Klubový pohár"));
        const QJsonArray poradi = serial[QStringLiteral("poradi")].toArray();
        QCOMPARE(poradi.size(), 5);
        QCOMPARE(poradi[2].toObject()[QStringLiteral("jmeno")].toString(), QStringLiteral("=1+1"));
        QCOMPARE(serial[QStringLiteral("tymy")].toArray().size(), 2);
        // The season's report as a PDF.
        // Kept beside the pictures, for a person to look at.
        const QString snimky = qEnvironmentVariable("VORLENTA_SNIMKY");
        const QString pdf = snimky.isEmpty() ? slozka_.filePath(QStringLiteral("serial.pdf"))
                                             : snimky + QStringLiteral("/serial-protokol.pdf");
        d_->soubory.push_back(pdf);
        serialy().ulozPdf();
        QVERIFY(obsah(pdf).startsWith("%PDF"));

        // A championship deleted by a second click; the races stay.
        auto& seznam = prvek<QComboBox>("serialy");
        serialy().smazSerial();
        QCOMPARE(seznam.count(), 1);
        QVERIFY(prvek<QLabel>("hlaseni").text().contains(QStringLiteral("dalším klepnutím")));
        serialy().smazSerial();
        QCOMPARE(seznam.count(), 0);
        QCOMPARE(prvek<QTableWidget>("poradi").rowCount(), 0);
        QCOMPARE(prvek<QTableWidget>("zavodyHistorie").rowCount(), 7);
        // No box, whatever happened.
        QVERIFY(!d_->zaznam.join(QLatin1Char('\n')).contains(QStringLiteral("zprava")));
    }
};

VORLENTA_TEST_MAIN(TestOknoSerialu)
#include "test_oknoserialu.moc"
