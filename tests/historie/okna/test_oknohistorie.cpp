// "Historie závodů ...": the window on a history of a few races, its charts (screenshots under
// build/snimky), a racer's page, the exports byte for byte, and the menu item that opens it
// during a race.
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QValueAxis>
#include <QtTest>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "exporthistorie.h"
#include "kodovani.h"
#include "obnovahistorie.h"
#include "oknohistorie.h"
#include "oknovtestu.h"
#include "oznameniboxem.h"
#include "prikazy.h"
#include "prostreditestu.h"
#include "skriptovanedialogy.h"
#include "snimky.h"
#include "souborhistorie.h"
#include "zaznamyscenaru.h"

using namespace vorlenta;
using namespace vorlenta::test;

namespace {

// Reads the raw bytes without text translation, so line ends and single-byte letters can be
// checked exactly. A file that cannot be opened gives the same empty array as an empty one.
QByteArray obsah(const QString& cesta) {
    QFile soubor(cesta);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

}  // namespace

// Qt Test runs initTestCase() first, and the window tests then read the history it filled, so a
// race added there changes their row counts. Each test builds its own dialogs and window.
class TestOknoHistorie : public QObject {
    Q_OBJECT

    QTemporaryDir slozka_;
    QString soubor_;

  private slots:
    // Three races: the two logs of the race log's tests and one of four racers over 12 laps.
    void initTestCase() {
        soubor_ = slozka_.filePath(QStringLiteral("historie.sqlite"));
        // The handle is local to this slot, so it is gone before the first test opens a window on
        // the same file.
        auto databaze = otevriHistorii(soubor_.toStdString()).databaze;
        QVERIFY(databaze);
        const auto zaznam = [this](const char* nazev) {
            return slozka_.filePath(QString::fromLatin1(nazev)).toStdString();
        };
        // copy_file without an error_code throws when the source is missing or the target exists,
        // so a lost sample log stops the run here.
        const std::string testy = VORLENTA_TESTY_ZAZNAMU;
        std::filesystem::copy_file(testy + "/kola.jsonl", zaznam("zavod-2026-12-14-180000.jsonl"));
        std::filesystem::copy_file(testy + "/ukazka.jsonl",
                                   zaznam("zavod-2026-12-14-190000.jsonl"));
        // Four racers over 12 laps give the 48 laps, 12 lap rows and four chart series that the
        // tests below count on.
        zapisZavod(zaznam("zavod-2026-12-15-200000.jsonl"), 4, 12, 7);
        for (const char* nazev : {"zavod-2026-12-14-180000.jsonl", "zavod-2026-12-14-190000.jsonl",
                                  "zavod-2026-12-15-200000.jsonl"}) {
            // A log that adds no race fails here, not later as a puzzling row count.
            QCOMPARE(pridejZaznam(*databaze, zaznam(nazev)).pridano, 1);
        }
    }

    // The list, newest first; a race's results, laps and both charts; the screenshots.
    void seznamAZavodSGrafy() {
        // Declared before the window that uses them: locals are destroyed in reverse order, so the
        // window goes first.
        SkriptovaneDialogy dialogy;
        OznameniBoxem oznameni(dialogy);
        OknoHistorie okno(soubor_, dialogy, oznameni);
        okno.show();
        // Widgets are found by object name; a renamed one comes back as null and the next line
        // would dereference it.
        auto* seznam = okno.findChild<QTableWidget*>(QStringLiteral("seznamZavodu"));
        // The window is up before the history answers; the list and the race follow.
        QTRY_COMPARE(seznam->rowCount(), 3);
        // Nothing is selected by the test: the window loads a race by itself, and the checks below
        // expect it to be the list's first row.
        QTRY_VERIFY(okno.zavod());
        QCOMPARE(seznam->item(0, 0)->text(), QStringLiteral("2026-12-15 20:00:01"));
        QCOMPARE(seznam->item(0, 1)->text(), QStringLiteral("Závod na kola"));
        QCOMPARE(seznam->item(0, 2)->text(),
                 QStringLiteral("Jan Novák, Eva Černá, Petr Svoboda, Jana Dvořáková"));
        QCOMPARE(seznam->item(0, 3)->text(), QStringLiteral("12"));
        QCOMPARE(seznam->item(0, 4)->text(), QStringLiteral("Jan Novák"));
        QVERIFY(okno.zavod());
        QCOMPARE(okno.zavod()->kola.size(), std::size_t(48));

        auto* vysledky = okno.findChild<QTableWidget*>(QStringLiteral("vysledkyZavodu"));
        QCOMPARE(vysledky->rowCount(), 4);
        QCOMPARE(vysledky->item(0, 0)->text(), QStringLiteral("1."));
        auto* kola = okno.findChild<QTableWidget*>(QStringLiteral("kolaZavodu"));
        // One row per lap, and one column more than the four racers.
        QCOMPARE(kola->rowCount(), 12);
        QCOMPARE(kola->columnCount(), 5);
        // Asks the chart again on every call, so it also gives the right series after another race
        // is chosen.
        const auto rady = [&okno](const char* graf) {
            return okno.findChild<QChartView*>(QString::fromLatin1(graf))->chart()->series();
        };
        QCOMPARE(rady("grafCasu").size(), 4);
        QCOMPARE(rady("grafPoradi").size(), 4);
        QCOMPARE(static_cast<QLineSeries*>(rady("grafCasu")[0])->count(), 12);
        // The lap times in Czech numbers on round ticks: "4,5", never "4.47".
        QChart* casy = okno.findChild<QChartView*>(QStringLiteral("grafCasu"))->chart();
        QVERIFY(casy->localizeNumbers());
        QCOMPARE(casy->locale().decimalPoint(), QStringLiteral(","));
        // value(0) gives null for a chart without a vertical axis and qobject_cast passes null on,
        // so the check below catches both that and an axis of another type.
        auto* osa = qobject_cast<QValueAxis*>(casy->axes(Qt::Vertical).value(0));
        QVERIFY(osa);
        QCOMPARE(osa->labelFormat(), QStringLiteral("%.6g"));
        QCOMPARE(osa->tickType(), QValueAxis::TicksDynamic);
        // Splits the tick interval into a power of ten and a multiple, which must be 1, 2, 2.5 or
        // 5. An interval of 0.5 has log10 of about -0.3, floored to -1, so rad is 0.1 and nasobek
        // 5.
        const double rad = std::pow(10.0, std::floor(std::log10(osa->tickInterval())));
        const double nasobek = osa->tickInterval() / rad;
        QVERIFY2(std::abs(nasobek - 1) < 1e-9 || std::abs(nasobek - 2) < 1e-9 ||
                     std::abs(nasobek - 2.5) < 1e-9 || std::abs(nasobek - 5) < 1e-9,
                 qPrintable(QString::number(osa->tickInterval())));
        // Both ends and the anchor must be whole numbers of intervals from zero. With an interval
        // of 0.5, 4.5 is 9 steps and passes, while 4.47 is 8.94 and fails.
        for (const double konec : {osa->min(), osa->max(), osa->tickAnchor()}) {
            const double kroku = konec / osa->tickInterval();
            QVERIFY2(std::abs(kroku - std::round(kroku)) < 1e-9,
                     qPrintable(QString::number(konec)));
        }
        QVERIFY(okno.findChild<QLabel*>(QStringLiteral("rekordDrahy"))
                    ->text()
                    .startsWith(QStringLiteral("Rekord dráhy 20 m: 0:0")));

        // Pages are chosen by index, so a tab inserted before them would shift the screenshots to
        // the wrong page.
        auto* karty = okno.findChild<QTabWidget*>();
        ulozSnimek(okno, QStringLiteral("historie-vysledky"));
        karty->setCurrentIndex(2);
        ulozSnimek(okno, QStringLiteral("historie-casy-kol"));
        karty->setCurrentIndex(3);
        ulozSnimek(okno, QStringLiteral("historie-poradi"));

        // Row 2 is the oldest race. It loads asynchronously, hence the wait for its log's name;
        // each try dereferences zavod(), so the window must keep holding a race meanwhile.
        okno.vyberZavod(2);
        QTRY_COMPARE(okno.zavod()->zavod.zaznam, std::string("zavod-2026-12-14-180000.jsonl"));
        QCOMPARE(rady("grafCasu").size(), 2);
        karty->setCurrentIndex(2);
        ulozSnimek(okno, QStringLiteral("historie-casy-kol-2"));
    }

    // The filter keeps a racer's races; the racer's page has their tracks.
    void zavodnik() {
        SkriptovaneDialogy dialogy;
        OznameniBoxem oznameni(dialogy);
        OknoHistorie okno(soubor_, dialogy, oznameni);
        // The choice is made before the window is shown; show() is needed only for the screenshot.
        // The summary and the filtered list are waited for separately, as either may arrive first.
        okno.vyberZavodnika(QStringLiteral("Eva Černá"));
        QTRY_COMPARE(okno.findChild<QLabel*>(QStringLiteral("souhrnZavodnika"))->text(),
                     QStringLiteral("Eva Černá: závodů 2, vítězství 1"));
        QTRY_COMPARE(okno.findChild<QTableWidget*>(QStringLiteral("seznamZavodu"))->rowCount(), 2);
        auto* drahy = okno.findChild<QTableWidget*>(QStringLiteral("drahyZavodnika"));
        // Two races but one row: races on the same track are counted together.
        QCOMPARE(drahy->rowCount(), 1);
        QCOMPARE(drahy->item(0, 0)->text(), QStringLiteral("20 m"));
        QCOMPARE(drahy->item(0, 1)->text(), QStringLiteral("1:32"));
        QCOMPARE(drahy->item(0, 3)->text(), QStringLiteral("0:04:241"));
        okno.show();
        ulozSnimek(okno, QStringLiteral("historie-zavodnik"));
    }

    // The laps as the results file is written, the race as JSON, the chart as PNG.
    void exporty() {
        SkriptovaneDialogy dialogy;
        OznameniBoxem oznameni(dialogy);
        OknoHistorie okno(soubor_, dialogy, oznameni);
        okno.show();
        // The exports work on the loaded race, so they have to wait for it.
        QTRY_VERIFY(okno.zavod());
        const QString csv = slozka_.filePath(QStringLiteral("kola.csv"));
        const QString json = slozka_.filePath(QStringLiteral("zavod.json"));
        const QString png = slozka_.filePath(QStringLiteral("graf.png"));
        // The scripted dialogs hand out these paths in order, so the three exports must be called
        // in the same order.
        dialogy.soubory = {csv, json, png};
        okno.exportujCsv();
        okno.exportujJson();
        okno.exportujPng();
        QCOMPARE(dialogy.zaznam.size(), 3);  // the three file dialogs, no error
        const QByteArray bajty = obsah(csv);
        QCOMPARE(bajty.toStdString(), utf8NaCp1250(csvKol(*okno.zavod())));
        // Checks the Windows-1250 bytes literally (e9 is é, e1 is á, ed is í), independently of
        // the conversion helper used in the line above.
        QVERIFY(bajty.startsWith(QByteArrayLiteral("\"Jm\xe9no z\xe1vodn\xedka:\",\"Kan\xe1l:\"")));
        // A header and 48 laps make 49 lines, so 48 separators with none after the last line.
        QCOMPARE(bajty.count("\r\n"), 48);
        QVERIFY(!bajty.endsWith('\n'));
        const auto zavod = nlohmann::json::parse(obsah(json).toStdString());
        QCOMPARE(zavod["kola"].size(), std::size_t(48));
        QCOMPARE(zavod["zavod"]["zacatek"].get<std::string>(), std::string("2026-12-15 20:00:01"));
        const QImage obraz(png);
        // An unreadable file loads as a null image; the loose size bounds only rule out a tiny
        // picture.
        QVERIFY(!obraz.isNull() && obraz.width() > 200 && obraz.height() > 100);
    }

    // "Historie závodů ..." is in "So&ubor" and stays there, enabled, when the race greys the
    // settings; it opens the window.
    void polozkaNabidky() {
        OknoVTestu o;
        // Set before postav() builds the main window, whose menu is searched for the item right
        // after.
        o.schopnosti.historie = true;
        std::unique_ptr<CHlavniOkno> okno(o.postav());
        QAction* historie = okno->nabidka().akce(PRIKAZ_HISTORIE_ZAVODU);
        QVERIFY(historie);
        QCOMPARE(historie->text(), QStringLiteral("&Historie závodů ..."));
        const QList<QAction*> polozky = okno->menuBar()->actions();
        QVERIFY(polozky[0]->menu()->actions().contains(historie));
        okno->nabidka().povolNastaveni(false);
        QVERIFY(historie->isEnabled());
        historie->trigger();
        // Being found by findChild, the history window is a child of the main window and is
        // deleted with it.
        auto* oknoHistorie = okno->findChild<OknoHistorie*>();
        QVERIFY(oknoHistorie && oknoHistorie->isVisible());
        // In front of the board, which stays on top: the window does too.
        QVERIFY(okno->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(oknoHistorie->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // A second trigger must reuse the existing window, not add another.
        historie->trigger();
        QCOMPARE(okno->findChildren<OknoHistorie*>().size(), 1);
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output is included after it.
VORLENTA_TEST_MAIN(TestOknoHistorie)
#include "test_oknohistorie.moc"
