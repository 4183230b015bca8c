// Two races in one run of the program, as a user runs them: "Start závodu ...", the lights, the
// start, the laps from the simulated track unit, the finish, the saved results; then "Restart
// závodu ..." and the same again. Real timers: the test takes about 50 seconds.

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include "hlavniokno.h"
#include "oknovtestu.h"
#include "pevnezpozdeni.h"
#include "prikazy.h"
#include "prostreditestu.h"
#include "simulatorvtestu.h"
#include "skriptovanedialogy.h"
#include "snimky.h"
#include "ulozenehodnoty.h"

using namespace vorlenta;

namespace {

// The unit's clock runs from the simulator's start. With the shortest delay the lights go out
// about 7 s after Start; every race's start crossings come more than 10 s later than that, so a
// machine busy with other work slows the countdown without turning the crossings into false
// starts. Each line: time, channel, tank digit, status digit.
QByteArray scenar() {
    // The unit's first records (time 0) tell the program where its clock is.
    QByteArray text;
    // Start crossing and three laps, for each race; nothing after the finish, which would come
    // during the next countdown.
    for (const int zacatek : {20000, 45000}) {
        for (int kanal = 1; kanal <= 3; ++kanal) {
            for (int pruchod = 0; pruchod <= 3; ++pruchod) {
                text += QByteArray::number(zacatek + 200 * (kanal - 1) + 1200 * pruchod) + ' ' +
                        QByteArray::number(kanal) + " 7 0\n";
            }
        }
    }
    return text;
}

}  // namespace

class TestCelyZavod : public QObject {
    Q_OBJECT

    QTemporaryDir slozka_;
    SkriptovaneDialogy* dialogy_ = nullptr;
    std::unique_ptr<CHlavniOkno> okno_;
    QPointer<CHlavniOkno> zije_;  // a false start answered No closes and deletes the window
    test::SimulatorVTestu simulator_;

    QString cesta(const QString& nazev) const { return slozka_.filePath(nazev); }

    // Waits for the race to end, answers the question with a file and checks the file.
    void dokonciZavod(int cislo) {
        const QString soubor = cesta(QStringLiteral("vysledky-%1.csv").arg(cislo));
        dialogy_->odpovedi.push_back(true);
        dialogy_->soubory.push_back(soubor);
        QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(soubor), qPrintable(dialogy_->zaznam.join('\n')),
                                  45000);
        CHlavniOkno& okno = *okno_;

        // The title keeps the clock's last value; the winner's total time is that value.
        const QString titulek = okno.windowTitle();
        QVERIFY2(titulek.startsWith(QStringLiteral(
                     "..:: Základní program modelové autodráhy Vorlenta ::.. VOLENá KOLA: 3 / "
                     "čAS ZáVODU: ")),
                 qPrintable(titulek));
        const QString hodiny = titulek.section(QStringLiteral("čAS ZáVODU: "), 1);
        QVERIFY(hodiny != QStringLiteral("0:00:000"));
        const QByteArray bajty = test::obsahSouboru(soubor);
        QCOMPARE(test::casVitezeVSouboru(bajty), hodiny);

        QCOMPARE(bajty, test::csvPrehravace(QStringLiteral(PREHRAVAC_PROGRAM), okno.cestaZaznamu(),
                                            cesta(QStringLiteral("prehravac-%1.csv").arg(cislo))));
        QCOMPARE(okno.automatickeVysledky(),
                 okno.cestaZaznamu().chopped(6) + QStringLiteral("-%1.csv").arg(cislo));
        QCOMPARE(test::obsahSouboru(okno.automatickeVysledky()), bajty);
        QCOMPARE(dialogy_->zaznam.mid(dialogy_->zaznam.size() - 2),
                 (QStringList{
                     QStringLiteral("Otázka: Závod již skončil. Přejete si výsledky uložit"),
                     QStringLiteral("ulozit bez dotazu: CSV (oddělený čárkou) (*.csv)|*.csv|")}));
    }

    void overTabuli() {
        CHlavniOkno& okno = *okno_;
        QTRY_COMPARE_WITH_TIMEOUT(okno.sekvence().FazeStartu, int(FAZE_TABULE), 20000);
        QCOMPARE(okno.ramOkna(), QRect(QPoint(0, 0), okno.obrazovka()));
        QAction* start = okno.nabidka().akce(PRIKAZ_START_ZAVODU);
        QCOMPARE(start->text(), QStringLiteral("Restart závodu ..."));
        QVERIFY(start->isEnabled());
        QVERIFY(!okno.nabidka().akce(PRIKAZ_NACIST_ZE_SOUBORU)->isEnabled());
        QVERIFY(!okno.nabidka().akce(PRIKAZ_ZAVODNICI)->isEnabled());
        QVERIFY(okno.nabidka().akce(PRIKAZ_DALSI_MOZNOSTI)->isEnabled());
        QVERIFY(okno.textStavu().isEmpty());
        // From a maximised window the growth may end before the countdown window is gone.
        QTRY_VERIFY_WITH_TIMEOUT(okno.zavod().stav().StartDan, 1000);
        ulozSnimek(okno, QStringLiteral("celyzavod-tabule"));
    }

  private slots:
    void initTestCase() {
        UlozeneHodnoty().smazCestuIniSouboru();
        QVERIFY(slozka_.isValid());
        QVERIFY(simulator_.spust(QStringLiteral(SIMULATOR_PROGRAM), slozka_.path(), scenar()));
    }

    void cleanupTestCase() {
        if (!zije_) {
            (void)okno_.release();
        }
        okno_.reset();
    }

    void dvaZavody() {
        test::OknoVTestu o;
        o.naSimulatoru(cesta(QStringLiteral("zavody")), cesta(QStringLiteral("trat")),
                       {QStringLiteral("Jan"), QStringLiteral("Žofie"), QStringLiteral("Řehoř")});
        o.zavislosti.zpozdeni = std::make_unique<PevneZpozdeni>();
        okno_.reset(o.postav());
        dialogy_ = o.dialogy;
        zije_ = okno_.get();
        CHlavniOkno& okno = *okno_;
        okno.show();

        okno.nabidka().akce(PRIKAZ_START_ZAVODU)->trigger();
        QCOMPARE(okno.nabidka().akce(PRIKAZ_START_ZAVODU)->text(), QStringLiteral("Odpočet ..."));
        QTRY_VERIFY_WITH_TIMEOUT(okno.oknoOdpoctu().okno() != nullptr, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(okno.sekvence().PocitadloOdpoctu > 30, 10000);
        ulozSnimek(*okno.oknoOdpoctu().okno(), QStringLiteral("celyzavod-svetla"));
        overTabuli();
        dokonciZavod(1);

        dialogy_->odpovedi.push_back(true);
        okno.nabidka().akce(PRIKAZ_START_ZAVODU)->trigger();
        QCOMPARE(dialogy_->zaznam.last(),
                 QStringLiteral("Varování: Skutečně si přejete závod restartovat?"));
        overTabuli();
        dokonciZavod(2);
        QCOMPARE(dialogy_->zaznam.size(), 5);
    }
};

VORLENTA_TEST_MAIN(TestCelyZavod)
#include "test_celyzavod.moc"
