// The program killed (SIGKILL) in the middle of a race on the simulated track: its history
// opens, holds every lap of the race log up to the input it was killed in, and the next start
// completes the race from the log, to what a rebuild of the log gives.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>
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

}  // namespace

class TestZabiti : public QObject {
    Q_OBJECT

    QTemporaryDir slozka_;
    QProcess simulator_;

    QString cesta(const QString& nazev) const { return slozka_.filePath(nazev); }

    void spust(QProcess& program) {
        QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
        prostredi.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        prostredi.insert(QStringLiteral("XDG_CONFIG_HOME"), cesta(QStringLiteral("config")));
        prostredi.insert(QStringLiteral("XDG_DATA_HOME"), cesta(QStringLiteral("data")));
        program.setProcessEnvironment(prostredi);
        // Its boxes go to standard error: in the test's output when something goes wrong.
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(BEZOBSLUHY_PROGRAM), {});
        QVERIFY(program.waitForStarted(10000));
    }

  private slots:
    void initTestCase() {
        // Settings remembered for the start-up load (under the executable's name): three
        // racers, 40 laps, the simulator.
        Nastaveni nastaveni;
        nastaveni.nastavTovarni();
        nastaveni[KOMUNIKACNI_PORT] = cesta(QStringLiteral("trat")).toStdString();
        nastaveni[POCET_KOL] = "40";
        nastaveni[indexJmena(1)] = "Eva Černá";
        nastaveni[indexJmena(2)] = "Petr Svoboda";
        const QString ini = cesta(QStringLiteral("zabiti.ini"));
        QVERIFY(zapisTextovySoubor(ini.toStdString(), nastaveni.SestavTextNastaveni()).zapsano());
        QDir().mkpath(cesta(QStringLiteral("config/Tamerix")));
        std::ofstream(
            cesta(QStringLiteral("config/Tamerix/vorlenta-bezobsluhy.conf")).toStdString())
            << "[Setting]\niniFilePath=\"" << ini.toStdString() << "\"\n";
        // Start crossings well after the lights, then laps of a second or so.
        std::ofstream scenar(cesta(QStringLiteral("scenar.txt")).toStdString());
        for (int kanal = 1; kanal <= 3; ++kanal) {
            for (int pruchod = 0; pruchod <= 40; ++pruchod) {
                scenar << 14000 + 150 * kanal + (1000 + 40 * kanal) * pruchod << ' ' << kanal
                       << " 7 0\n";
            }
        }
        scenar.close();
        simulator_.setProcessChannelMode(QProcess::ForwardedChannels);
        simulator_.start(QStringLiteral(SIMULATOR_PROGRAM),
                         {QStringLiteral("--odkaz"), cesta(QStringLiteral("trat")),
                          QStringLiteral("--scenar"), cesta(QStringLiteral("scenar.txt"))});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(cesta(QStringLiteral("trat"))).isSymLink(), 10000);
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
};

VORLENTA_TEST_MAIN(TestZabiti)
#include "test_zabiti.moc"
