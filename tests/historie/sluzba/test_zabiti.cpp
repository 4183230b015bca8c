// The real program ended from outside in the middle of a race on the simulated track. Killed
// (SIGKILL): its history opens, holds every lap of the race log up to the input it was killed
// in, the lock it left does not stop the next start, and that start completes the race from the
// log, to what a rebuild of the log gives. Ended by SIGTERM, SIGINT or SIGHUP: a normal end, the
// race log closed, and a copy of the history file alone (without its write-ahead log) holds the
// race, closed, with every lap. A second program on the same data folder does not start.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <fstream>
#include <memory>
#include <sstream>

#include "chybahistorie.h"
#include "ctenizaznamu.h"
#include "nastaveni.h"
#include "obnovahistorie.h"
#include "prehravani.h"
#include "prostreditestu.h"
#include "souborhistorie.h"
#include "vypishistorie.h"
#include "zapissouboru.h"

using namespace vorlenta;

namespace {

struct Kolo {
    std::int32_t kanal = 0;
    std::int32_t kolo = 0;
    std::optional<std::int32_t> cas;
    bool operator==(const Kolo&) const = default;
};

// The laps of the log in the order counted, each with the number of the event that counted it.
std::vector<std::pair<Kolo, std::size_t>> kolaZaznamu(const std::string& cesta) {
    std::ifstream soubor(cesta, std::ios::binary);
    std::vector<std::pair<Kolo, std::size_t>> kola;
    std::size_t udalost = 0;
    std::ostream nikam(nullptr);
    prehraj(
        {.zaznam = cesta}, soubor, nikam, nikam,
        [&](const Deni& d) {
            if (d.druh == DruhDeni::kolo) {
                kola.push_back({{d.radek + 1, d.kolo, d.casKola}, udalost});
            }
        },
        [&](const Udalost&, const PrehravacZaznamu&) { ++udalost; });
    kola.emplace_back(Kolo{}, udalost);  // the end: the number of events
    return kola;
}

std::vector<Kolo> kolaHistorie(Databaze& databaze) {
    std::vector<Kolo> kola;
    Prikaz dotaz = databaze.prikaz("SELECT kanal, kolo, cas_ms FROM kola ORDER BY rowid");
    while (dotaz.radek()) {
        kola.push_back({static_cast<std::int32_t>(dotaz.cislo(0)),
                        static_cast<std::int32_t>(dotaz.cislo(1)), dotaz.volitelne(2)});
    }
    return kola;
}

std::int64_t hodnota(const QString& soubor, const char* sql) {
    try {
        auto databaze = otevriKeCteni(soubor.toStdString());
        return databaze ? databaze->hodnota(sql) : -1;
    } catch (const ChybaHistorie&) {
        return -1;
    }
}

// The history file alone, as a user copies it for a backup: its write-ahead log stays behind.
QString samotnySoubor(const QString& soubor, const QString& kam) {
    QDir().mkpath(kam);
    const QString kopie = kam + QStringLiteral("/historie.sqlite");
    QFile::remove(kopie);
    return QFile::copy(soubor, kopie) ? kopie : QString();
}

std::string posledniRadek(const std::string& cesta) {
    std::ifstream soubor(cesta, std::ios::binary);
    std::string radek, posledni;
    while (std::getline(soubor, radek)) {
        posledni = radek;
    }
    return posledni;
}

}  // namespace

class TestZabiti : public QObject {
    Q_OBJECT

    QTemporaryDir slozka_;
    QProcess simulator_;

    QString cesta(const QString& nazev) const { return slozka_.filePath(nazev); }

    // The unattended program with its settings and data in the folder `domov` of the test.
    void spust(QProcess& program, const QString& domov = {}) {
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        prostredi.insert(QStringLiteral("XDG_CONFIG_HOME"),
                         cesta(domov + QStringLiteral("config")));
        prostredi.insert(QStringLiteral("XDG_DATA_HOME"), cesta(domov + QStringLiteral("data")));
        program.setProcessEnvironment(prostredi);
        // Its boxes go to standard error: in the test's output when something goes wrong.
        if (program.processChannelMode() != QProcess::MergedChannels) {
            program.setProcessChannelMode(QProcess::ForwardedChannels);
        }
        program.start(QStringLiteral(BEZOBSLUHY_PROGRAM), {});
        QVERIFY(program.waitForStarted(10000));
    }

    // The simulated unit on the line `odkaz`, its scenario beginning now.
    void spustSimulator(QProcess& simulator, const QString& odkaz) {
        QFile::remove(odkaz);
        simulator.setProcessChannelMode(QProcess::ForwardedChannels);
        simulator.start(QStringLiteral(SIMULATOR_PROGRAM),
                        {QStringLiteral("--odkaz"), odkaz, QStringLiteral("--scenar"),
                         cesta(QStringLiteral("scenar.txt"))});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(odkaz).isSymLink(), 10000);
    }

    // The settings remembered for the start-up load (under the executable's name) in the
    // folder `domov`: three racers, 40 laps, the simulator on the line `odkaz`.
    void nastav(const QString& odkaz, const QString& domov = {}) {
        Nastaveni nastaveni;
        nastaveni.nastavTovarni();
        nastaveni[KOMUNIKACNI_PORT] = odkaz.toStdString();
        nastaveni[POCET_KOL] = "40";
        nastaveni[indexJmena(1)] = "Eva Černá";
        nastaveni[indexJmena(2)] = "Petr Svoboda";
        QDir().mkpath(cesta(domov + QStringLiteral("config/Tamerix")));
        const QString ini = cesta(domov + QStringLiteral("config/zabiti.ini"));
        QVERIFY(zapisTextovySoubor(ini.toStdString(), nastaveni.SestavTextNastaveni()).zapsano());
        std::ofstream(
            cesta(domov + QStringLiteral("config/Tamerix/vorlenta-bezobsluhy.conf")).toStdString())
            << "[Setting]\niniFilePath=\"" << ini.toStdString() << "\"\n";
    }

  private slots:
    void initTestCase() {
        nastav(cesta(QStringLiteral("trat")));
        // Start crossings well after the lights, then laps of a second or so.
        std::ofstream scenar(cesta(QStringLiteral("scenar.txt")).toStdString());
        for (int kanal = 1; kanal <= 3; ++kanal) {
            for (int pruchod = 0; pruchod <= 40; ++pruchod) {
                scenar << 14000 + 150 * kanal + (1000 + 40 * kanal) * pruchod << ' ' << kanal
                       << " 7 0\n";
            }
        }
        scenar.close();
        spustSimulator(simulator_, cesta(QStringLiteral("trat")));
    }

    void cleanupTestCase() {
        simulator_.terminate();
        simulator_.waitForFinished(5000);
    }

    void zabitiUprostredZavodu() {
        const QString data = cesta(QStringLiteral("data/Tamerix/vorlenta"));
        const QString soubor = data + QStringLiteral("/historie.sqlite");
        QProcess program;
        spust(program);
        QTRY_VERIFY_WITH_TIMEOUT(hodnota(soubor, "SELECT count(*) FROM kola") >= 20, 60000);
        program.kill();
        QVERIFY(program.waitForFinished(10000));
        // The lock of the killed program is left behind; the next start takes it over.
        QVERIFY(QFileInfo::exists(data + QStringLiteral("/vorlenta.zamek")));
        const QStringList zaznamy =
            QDir(data + QStringLiteral("/zavody")).entryList({QStringLiteral("*.jsonl")});
        QCOMPARE(zaznamy.size(), 1);
        const std::string zaznam = (data + QStringLiteral("/zavody/") + zaznamy[0]).toStdString();

        {
            auto databaze = otevriKeCteni(soubor.toStdString());
            QVERIFY(databaze);
            Prikaz kontrola = databaze->prikaz("PRAGMA integrity_check");
            QVERIFY(kontrola.radek());
            QCOMPARE(kontrola.text(0), std::string("ok"));
            QCOMPARE(databaze->hodnota("SELECT uzavren FROM zavody"), 0);
            // Every lap up to the input the program was killed in: the history's laps begin the
            // log's, and the log's further laps all come from its last input.
            const std::vector<Kolo> vHistorii = kolaHistorie(*databaze);
            const auto zeZaznamu = kolaZaznamu(zaznam);
            const std::size_t posledni = zeZaznamu.back().second - 1;
            QVERIFY(vHistorii.size() < zeZaznamu.size());
            for (std::size_t i = 0; i + 1 < zeZaznamu.size(); ++i) {
                if (i < vHistorii.size()) {
                    QVERIFY(vHistorii[i] == zeZaznamu[i].first);
                } else {
                    QCOMPARE(zeZaznamu[i].second, posledni);
                }
            }
        }

        // The next start: the program offers the log, the answer is Yes, the race is completed.
        simulator_.terminate();
        QVERIFY(simulator_.waitForFinished(5000));
        QProcess znovu;
        spust(znovu);
        // As long as the first run may take: on a busy machine the start-up alone takes seconds.
        QTRY_VERIFY_WITH_TIMEOUT(hodnota(soubor, "SELECT uzavren FROM zavody") == 1, 60000);
        znovu.kill();
        QVERIFY(znovu.waitForFinished(10000));
        auto databaze = otevriKeCteni(soubor.toStdString());
        auto obnovena = otevriHistorii(cesta(QStringLiteral("obnovena.sqlite")).toStdString());
        QVERIFY(databaze && obnovena.databaze);
        QCOMPARE(pridejZaznam(*obnovena.databaze, zaznam).pridano, 1);
        QCOMPARE(test::vypisHistorie(*databaze), test::vypisHistorie(*obnovena.databaze));
    }

    // Each signal that ends the program is a normal end: the race log closed, the race closed in
    // the history, and the history file alone holds it with every lap. The three programs run
    // side by side, each on a simulator and a data folder of its own; while the first runs, a
    // second program on its data folder says that it runs and ends.
    void ukonceniSignalem() {
        simulator_.terminate();
        simulator_.waitForFinished(5000);
        const std::array signaly = {SIGTERM, SIGINT, SIGHUP};
        std::array<std::unique_ptr<QProcess>, signaly.size()> simulatory, programy;
        const auto domov = [&signaly](std::size_t i) {
            return QStringLiteral("signal-%1/").arg(signaly[i]);
        };
        const auto data = [&](std::size_t i) {
            return cesta(domov(i) + QStringLiteral("data/Tamerix/vorlenta"));
        };
        for (std::size_t i = 0; i < signaly.size(); ++i) {
            const QString trat = cesta(domov(i) + QStringLiteral("trat"));
            nastav(trat, domov(i));
            simulatory[i] = std::make_unique<QProcess>();
            spustSimulator(*simulatory[i], trat);
            programy[i] = std::make_unique<QProcess>();
            spust(*programy[i], domov(i));
        }
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(data(0) + QStringLiteral("/vorlenta.zamek")),
                                 20000);
        QProcess druhy;
        druhy.setProcessChannelMode(QProcess::MergedChannels);
        spust(druhy, domov(0));
        QVERIFY(druhy.waitForFinished(20000));
        QCOMPARE(druhy.exitCode(), 1);
        QVERIFY2(QString::fromUtf8(druhy.readAll())
                     .contains(QStringLiteral("Program Vorlenta už běží se stejnými daty")),
                 "the second program did not say that the first runs");

        for (std::size_t i = 0; i < signaly.size(); ++i) {
            const QString soubor = data(i) + QStringLiteral("/historie.sqlite");
            QTRY_VERIFY_WITH_TIMEOUT(hodnota(soubor, "SELECT count(*) FROM kola") >= 6, 60000);
        }
        for (std::size_t i = 0; i < signaly.size(); ++i) {
            ::kill(static_cast<pid_t>(programy[i]->processId()), signaly[i]);
        }
        for (std::size_t i = 0; i < signaly.size(); ++i) {
            QVERIFY(programy[i]->waitForFinished(20000));
            QCOMPARE(programy[i]->exitStatus(), QProcess::NormalExit);
            QCOMPARE(programy[i]->exitCode(), 0);
            simulatory[i]->terminate();
            simulatory[i]->waitForFinished(5000);
            const QStringList zaznamy =
                QDir(data(i) + QStringLiteral("/zavody")).entryList({QStringLiteral("*.jsonl")});
            QCOMPARE(zaznamy.size(), 1);
            const std::string zaznam =
                (data(i) + QStringLiteral("/zavody/") + zaznamy[0]).toStdString();
            QVERIFY(posledniRadek(zaznam).find(R"("udalost":"konec")") != std::string::npos);
            const QString kopie = samotnySoubor(data(i) + QStringLiteral("/historie.sqlite"),
                                                cesta(QStringLiteral("kopie-%1").arg(signaly[i])));
            QVERIFY(!kopie.isEmpty());
            QCOMPARE(hodnota(kopie, "SELECT count(*) FROM zavody WHERE uzavren = 1"), 1);
            QCOMPARE(hodnota(kopie, "SELECT count(*) FROM zaznamy WHERE uplny = 1"), 1);
            QCOMPARE(hodnota(kopie, "SELECT count(*) FROM kola"),
                     static_cast<std::int64_t>(kolaZaznamu(zaznam).size() - 1));
        }
    }
};

VORLENTA_TEST_MAIN(TestZabiti)
#include "test_zabiti.moc"
