/*
 * Drives the history service with replayed logs, with a controller on a pseudo-terminal, on
 * storage that fails and over a folder of logs it has not taken in. The service lives in an inner
 * scope in each test, and the history file is read back after that scope ends, when the service
 * has been destroyed. Where a history is expected from a live feed, its text dump must equal the
 * dump of one rebuilt from the same log, so the two ways of writing it check each other.
 */
#include <sys/mount.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "obnovahistorie.h"
#include "oznameniboxem.h"
#include "prehranizaznamu.h"
#include "prehravaczaznamu.h"
#include "prehravanizaznamu.h"
#include "prevody.h"
#include "prostreditestu.h"
#include "pseudoterminal.h"
#include "rizenivtestu.h"
#include "sluzbahistorie.h"
#include "souborhistorie.h"
#include "vypishistorie.h"
#include "zavodsluzby.h"
#include "zaznamyscenaru.h"

using namespace vorlenta;
using namespace vorlenta::test;

namespace {

// A tmpfs of the test's own; false where it may not mount.
bool pripoj(const QString& slozka, const char* volby) {
    // The mount point must exist before mount() is called. Mounting needs privileges that an
    // ordinary user lacks, so a false result is an expected outcome and not a failed test.
    QDir().mkpath(slozka);
    return mount("tmpfs", slozka.toLocal8Bit().constData(), "tmpfs", 0, volby) == 0;
}

}  // namespace

class TestSluzbaHistorie : public QObject {
    Q_OBJECT

    QTemporaryDir slozka_;
    // Folders with a tmpfs on them. They are unmounted in cleanupTestCase, before slozka_ is
    // destroyed, because a mount point cannot be removed with the rest of the temporary folder.
    QStringList pripojene_;

    QString cesta(const QString& nazev) const { return slozka_.filePath(nazev); }

    // The log's path is asked for through a lambda that holds p by reference, so p must outlive
    // the service. The empty member is the folder of logs, which only nabidkaChybejicich fills.
    SluzbaHistorie::Zdroje zdroje(RizeniVTestu& p, const QString& soubor) {
        return {p.rizeni.prenos(),
                p.nastaveni,
                p.oznameni,
                soubor,
                {},
                [&p] {
                    return p.rizeni.cestaZaznamu(); }};
    }

    static void pojmenuj(RizeniVTestu& p) {
        p.nastaveni[ZAVODNIK_1] = "Jan Novák";
        p.nastaveni[indexJmena(1)] = "Eva Černá";
    }

  private slots:
    void cleanupTestCase() {
        for (const QString& slozka : pripojene_) {
            umount(slozka.toLocal8Bit().constData());
        }
    }

    // Every log the tests have, given out as the running program's feed gives its inputs: the
    // history written live equals the one rebuilt from the log.
    void zivaSeRovnaObnove_data() {
        QTest::addColumn<QString>("zaznam");
        const QString scenare = cesta(QStringLiteral("scenare"));
        QDir().mkpath(scenare);
        // One row for each log. The bare file name becomes the row's name and later part of the
        // history's name, so it has to be unique among the logs.
        for (const std::string& zaznam : zaznamyTestu(scenare.toStdString())) {
            const QString nazev = QString::fromStdString(zaznam);
            QTest::newRow(qPrintable(QFileInfo(nazev).fileName())) << nazev;
        }
    }
    void zivaSeRovnaObnove() {
        QFETCH(QString, zaznam);
        const QString zive = cesta(QFileInfo(zaznam).fileName() + QStringLiteral(".zive.sqlite"));
        PrenosZavodu prenos;
        Nastaveni nastaveni;
        SkriptovaneDialogy dialogy;
        OznameniBoxem oznameni(dialogy);
        {
            SluzbaHistorie sluzba({prenos, nastaveni, oznameni, zive, {}, [&] { return zaznam; }});
            // The replay gives out the snapshots the controller gave out as the log was written.
            PrehravacZaznamu prehravac;
            SledovaniPrehravani sledovani;
            sledovani.snimek = [&](const SnimekZavodu& snimek, const vorlenta::Udalost&,
                                   const PrehravacZaznamu& stav) {
                // The settings are renewed before the snapshot goes out, so that code handling the
                // snapshot finds the settings of the same event and not of the one before.
                nastaveni = stav.nastaveni();
                prenos.vydej(snimek);
            };
            std::ifstream soubor(zaznam.toStdString(), std::ios::binary);
            QVERIFY(!prehrajZaznam(soubor, prehravac, sledovani).chyba);
        }
        QVERIFY(dialogy.zaznam.isEmpty());
        const std::string zivaHistorie = historie(zive);
        // Two empty histories would be equal too and prove nothing. A dump with an empty section
        // of races is therefore accepted only when the log's path contains "zavod-".
        QVERIFY(zivaHistorie.find("\n# zavody\n\n") == std::string::npos ||
                zaznam.contains(QStringLiteral("zavod-")));
        QCOMPARE(zivaHistorie, obnovena(zaznam, zive + QStringLiteral(".obnova")));
    }

    // The real controller on a pseudo-terminal: two races with a restart between them. The
    // history written live equals the one rebuilt from the controller's log, and the second
    // race, faster than the first, beats the track record in the window title.
    void rizeniNaPseudoterminalu() {
        Pseudoterminal terminal;
        QVERIFY(terminal.platny());
        RizeniVTestu p(terminal.slave());
        pojmenuj(p);
        const QString soubor = cesta(QStringLiteral("rizeni.sqlite"));
        QString zaznam;
        {
            SluzbaHistorie sluzba(zdroje(p, soubor));
            std::int64_t t = 1000;
            long cas = 5000;
            QVERIFY(prvniZavod(p, terminal, sluzba, t, cas));
            QCOMPARE(sluzba.doplnekTitulku(), QString());  // nothing to beat on a new track
            p.hodiny.nastav(t += 100);
            p.rizeni.restart();
            // No full laps are driven here, so the race stands just before its first one when the
            // record is awaited.
            QVERIFY(zavod(p, terminal, t, cas, 0, 4000));
            // The order matters: pockej() lets the service finish its work, then the event loop
            // delivers the result. Both come before the next crossing, so that its lap is compared
            // with a known record.
            sluzba.pockej();
            QCoreApplication::processEvents();  // the record of the track comes back
            // Only channel 1 crosses, 3500 after the last crossing, which makes the single lap of
            // this race.
            QVERIFY(p.projed(terminal, t += 3500, cas += 3500, 1));
            const std::optional<std::int32_t> kolo = p.rizeni.snimek()->zavodnici[0].posledniKolo;
            QVERIFY(kolo && *kolo < 4500);
            QCOMPARE(sluzba.doplnekTitulku(), QStringLiteral(" / NOVÝ REKORD DRÁHY: %1 (Jan Novák)")
                                                  .arg(QString::fromStdString(CasNaText(*kolo))));
            zaznam = p.rizeni.cestaZaznamu();
        }
        // The service is gone before the controller ends, so the second race must be counted as
        // closed below without the service seeing that end.
        p.rizeni.konec();
        QVERIFY(p.dialogy.zaznam.isEmpty());
        auto databaze = otevriKeCteni(soubor.toStdString());
        QVERIFY(databaze);
        QCOMPARE(databaze->hodnota("SELECT count(*) FROM zavody WHERE uzavren = 1"), 2);
        // The first race gives 3 laps to each of two racers and the second a single lap: 3 * 2 + 1
        // = 7.
        QCOMPARE(databaze->hodnota("SELECT count(*) FROM kola"), 7);
        QCOMPARE(databaze->hodnota("SELECT count(*) FROM zavody WHERE zacatek IS NULL"), 0);
        QCOMPARE(historie(soubor), obnovena(zaznam, cesta(QStringLiteral("rizeni.obnova"))));
    }

    // A history that cannot be written is told once, in Czech; the race and its log go on as
    // they would without it. A damaged file is moved aside and the history begins anew.
    void selhani_data() {
        QTest::addColumn<QString>("slozka");
        QTest::addColumn<QString>("ocekavano");
        QTest::addColumn<bool>("zapsano");
        const QString poskozena = cesta(QStringLiteral("poskozena"));
        QDir().mkpath(poskozena);
        // 5000 bytes of x have no SQLite header, so the file cannot be opened as a database.
        std::ofstream((poskozena + QStringLiteral("/historie.sqlite")).toStdString())
            << std::string(5000, 'x');
        QTest::newRow("poskozeny soubor") << poskozena << QStringLiteral("je poškozený") << true;
        const QString ctena = cesta(QStringLiteral("ctena"));
        const QString plna = cesta(QStringLiteral("plna"));
        // A read-only mount refuses writes even to root, which permission bits would not do. The
        // second mount is tried only if the first succeeded; without both, the damaged file is the
        // only row.
        if (pripoj(ctena, "size=1m,mode=0755") && pripoj(plna, "size=40k")) {
            pripojene_ << ctena << plna;
            // A remount changes only the flags of the existing mount, so the source and the type
            // are not needed.
            mount(nullptr, ctena.toLocal8Bit().constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                  nullptr);
            QTest::newRow("slozka jen pro cteni")
                << ctena << QStringLiteral("soubor nebo jeho složku nelze zapisovat") << false;
            QTest::newRow("plny disk") << plna << QStringLiteral("disk je plný") << false;
        } else {
            qWarning("tmpfs cannot be mounted here: no read-only folder, no full disk");
        }
    }
    void selhani() {
        QFETCH(QString, slozka);
        QFETCH(QString, ocekavano);
        QFETCH(bool, zapsano);
        Pseudoterminal terminal;
        QVERIFY(terminal.platny());
        RizeniVTestu p(terminal.slave());
        pojmenuj(p);
        const QString soubor = slozka + QStringLiteral("/historie.sqlite");
        {
            SluzbaHistorie sluzba(zdroje(p, soubor));
            std::int64_t t = 1000;
            long cas = 5000;
            QVERIFY(prvniZavod(p, terminal, sluzba, t, cas));
        }
        // Exactly one message is allowed, however many writes failed during the race. It is
        // counted after the service is destroyed, so one given while it shuts down counts too.
        QCOMPARE(p.dialogy.zaznam.size(), 1);
        QVERIFY2(p.dialogy.zaznam[0].startsWith(QStringLiteral("Varování: ")) &&
                     p.dialogy.zaznam[0].contains(ocekavano),
                 qPrintable(p.dialogy.zaznam[0]));
        QCOMPARE(p.rizeni.zavod().stav().TabulkaVysledku[0][SLOUPEC_KOLA], std::string("3"));
        // The log replayed must give the same results table as the live race, which shows that the
        // failing history cost the log nothing.
        QCOMPARE(prehrajZaznam(p.rizeni.cestaZaznamu()),
                 jakoVystupPrehravace(p.rizeni.zavod().stav().TabulkaVysledku));
        if (zapsano) {
            QCOMPARE(historie(soubor), obnovena(p.rizeni.cestaZaznamu(), soubor + ".obnova"));
        }
    }

    // Logs the history lacks are offered once: "Ano" adds their races, "Ne" leaves them out
    // for good; a history that holds everything asks nothing.
    void nabidkaChybejicich() {
        const QString zaznamy = cesta(QStringLiteral("nabidka"));
        QDir().mkpath(zaznamy);
        const QString kola = QStringLiteral(VORLENTA_TESTY_ZAZNAMU "/kola.jsonl");
        QFile::copy(kola, zaznamy + QStringLiteral("/zavod-2026-12-15-093012.jsonl"));
        QFile::copy(kola, zaznamy + QStringLiteral("/zavod-2026-12-15-101500.jsonl"));
        const QString soubor = zaznamy + QStringLiteral("/historie.sqlite");
        PrenosZavodu prenos;
        Nastaveni nastaveni;
        // Each call stands for a new start of the program: the dialogs and the service are new, so
        // an earlier answer can be known only from what was stored on disk. With nullopt no answer
        // is prepared, for the calls where no question may come.
        const auto nabidni = [&](std::optional<bool> odpoved) {
            SkriptovaneDialogy dialogy;
            OznameniBoxem oznameni(dialogy);
            if (odpoved) {
                dialogy.odpovedi.push_back(*odpoved);
            }
            SluzbaHistorie sluzba({prenos, nastaveni, oznameni, soubor, zaznamy, {}});
            sluzba.nabidniChybejici();
            // The first wait lets the search for logs finish, the event loop then puts the
            // question and takes the answer, and the second wait covers the adding that a "Ano"
            // sets off.
            sluzba.pockej();
            QCoreApplication::processEvents();
            sluzba.pockej();
            return dialogy.zaznam;
        };
        const QString otazka = QStringLiteral(
            "Otázka: Závody z 2 záznamů závodů nejsou v historii závodů (například po pádu "
            "programu). Přejete si je do historie doplnit?");
        QCOMPARE(nabidni(true), QStringList{otazka});
        QCOMPARE(nabidni(std::nullopt), QStringList());
        QFile::copy(kola, zaznamy + QStringLiteral("/zavod-2026-12-16-080000.jsonl"));
        // Only the newly copied log is counted, so the question now speaks of 1 log; the two
        // already added are not offered again.
        QCOMPARE(nabidni(false),
                 QStringList{QString(otazka).replace(QStringLiteral("z 2 záznamů"),
                                                     QStringLiteral("z 1 záznamu"))});
        QCOMPARE(nabidni(std::nullopt), QStringList());
        auto databaze = otevriKeCteni(soubor.toStdString());
        // Three logs lie in the folder, but the one answered with "Ne" must have left no race.
        QCOMPARE(databaze->hodnota("SELECT count(*) FROM zavody"), 2);
        Prikaz zacatky = databaze->prikaz("SELECT zacatek FROM zavody ORDER BY zacatek");
        QVERIFY(zacatky.radek());
        // The earliest start is one second after the 09:30:12 in the first log's name.
        QCOMPARE(zacatky.text(0), std::string("2026-12-15 09:30:13"));
    }
};

VORLENTA_TEST_MAIN(TestSluzbaHistorie)
#include "test_sluzbahistorie.moc"
