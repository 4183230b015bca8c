// Figures of the race history, printed (not a test): the memory a rebuild of one long log takes
// beyond the program's own, writing one poll's laps as the running program does, rebuilding
// 1,000 races of 8 racers over 50 laps from their logs, and the history window on that
// history: the list, and a race with its charts.
#include <QApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

#include "dotazyhistorie.h"
#include "obnovahistorie.h"
#include "oknohistorie.h"
#include "oznameniboxem.h"
#include "prehravani.h"
#include "prostrediaplikace.h"
#include "skriptovanedialogy.h"
#include "souborhistorie.h"
#include "transakce.h"
#include "zapisovachistorie.h"
#include "zaznamyscenaru.h"

using namespace vorlenta;
using Hodiny = std::chrono::steady_clock;

namespace {

double ms(Hodiny::duration trvani) {
    return std::chrono::duration<double, std::milli>(trvani).count();
}

// One poll that counts a lap of every racer, each in its own transaction, as the program's
// history thread writes it; the average and the slowest in ms.
std::pair<double, double> zapisKol(Databaze& databaze) {
    ZapisovacHistorie zapisovac(databaze, zaznamHistorie("zavod-2030-01-01-000000.jsonl", 0),
                                ZapisovacHistorie::Rezim::zive);
    VstupHistorie vstup;
    vstup.cisloZavodu = 1;
    vstup.pocetKol = 50;
    vstup.delkaDrahy = 20;
    vstup.meritko = 32;
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        vstup.jmena[static_cast<std::size_t>(r)] = "Jezdec " + std::to_string(r + 1);
        vstup.tabulka[static_cast<std::size_t>(r)] = {
            "1",   vstup.jmena[0],  "1", "0:04:500", "500", "0:04:500",
            "510", " [ 0:00:300 ]", "7", "1"};
    }
    vstup.deni = {{.druh = DruhDeni::start, .t = 0}};
    zapisovac.zapis(vstup);
    double soucet = 0, nejdele = 0;
    constexpr int POLL = 400;
    for (int i = 1; i <= POLL; ++i) {
        vstup.deni.clear();
        for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
            vstup.deni.push_back({.druh = DruhDeni::kolo,
                                  .t = i * 4500,
                                  .radek = r,
                                  .kolo = i,
                                  .casKola = 4500 + r,
                                  .rychlost = 510,
                                  .poradi = r + 1,
                                  .ztrata = " [ 0:00:300 ]"});
            vstup.deni.push_back({.druh = DruhDeni::radek, .t = i * 4500, .radek = r});
        }
        const auto zacatek = Hodiny::now();
        Transakce transakce(databaze);
        zapisovac.zapis(vstup);
        transakce.potvrd();
        const double trvani = ms(Hodiny::now() - zacatek);
        soucet += trvani;
        nejdele = std::max(nejdele, trvani);
    }
    return {soucet / POLL, nejdele};
}

// The process's resident memory now and at its highest so far, in KiB (Linux).
std::pair<long, long> pamet() {
    std::ifstream stav("/proc/self/status");
    long ted = 0, nejvic = 0;
    for (std::string radek; std::getline(stav, radek);) {
        if (radek.starts_with("VmRSS:")) {
            ted = std::atol(radek.c_str() + 6);
        } else if (radek.starts_with("VmHWM:")) {
            nejvic = std::atol(radek.c_str() + 6);
        }
    }
    return {ted, nejvic};
}

// One long race (8 racers over 3,000 laps, the polls of about five hours) rebuilt from its
// file: how much memory the rebuild takes beyond what the process held before. Measured first,
// while the process's high-water mark is still its own start.
void pametObnovy(const QTemporaryDir& slozka) {
    const std::string zaznam =
        slozka.filePath(QStringLiteral("zavod-2026-01-01-080000.jsonl")).toStdString();
    test::zapisZavod(zaznam, 8, 3000, 2);
    auto databaze =
        otevriHistorii(slozka.filePath(QStringLiteral("dlouhy.sqlite")).toStdString()).databaze;
    std::ifstream soubor(zaznam, std::ios::binary | std::ios::ate);
    const long bajtu = static_cast<long>(soubor.tellg());
    const long predtim = pamet().first;
    const VysledekObnovy vysledek = pridejZaznam(*databaze, zaznam);
    std::printf(
        "rebuild of one long log (%.1f MB, %d race): %.1f MB of memory beyond the %.1f MB held "
        "before (goal: well below the log's size)\n",
        bajtu / 1e6, vysledek.pridano, (pamet().second - predtim) / 1024.0, predtim / 1024.0);
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication aplikace(argc, argv);
    ProstrediAplikace prostredi;
    QTemporaryDir slozka;
    pametObnovy(slozka);
    const std::string zaznam = slozka.filePath(QStringLiteral("vzor.jsonl")).toStdString();
    test::zapisZavod(zaznam, 8, 50, 1);
    std::ifstream soubor(zaznam, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(soubor), {}};
    std::printf("log of one race: %zu bytes\n", text.size());

    const QString cesta = slozka.filePath(QStringLiteral("historie.sqlite"));
    auto databaze = otevriHistorii(cesta.toStdString()).databaze;
    const int ZAVODU = argc > 1 ? std::atoi(argv[1]) : 1000;
    // Wall time and the process's CPU time: on a machine busy with other work the second
    // tells what the rebuild itself costs.
    const auto zacatek = Hodiny::now();
    const std::clock_t procesor = std::clock();
    for (int i = 0; i < ZAVODU; ++i) {
        char nazev[64];
        std::snprintf(nazev, sizeof nazev, "zavod-2026-01-%02d-%02d%02d00.jsonl", 1 + i / 96,
                      (i % 96) / 4, (i % 4) * 15);
        std::istringstream log(text);
        if (pridejZaznam(*databaze, nazev, log).pridano != 1) {
            std::printf("race %d not added\n", i);
            return 1;
        }
    }
    const double obnova = ms(Hodiny::now() - zacatek);
    const double cpu = 1000.0 * static_cast<double>(std::clock() - procesor) / CLOCKS_PER_SEC;
    std::printf(
        "rebuild: %d races (%lld laps) in %.0f ms: %.1f races/s, %.1f races per CPU "
        "second (goal >= 50)\n",
        ZAVODU, static_cast<long long>(databaze->hodnota("SELECT count(*) FROM kola")), obnova,
        ZAVODU * 1000.0 / obnova, ZAVODU * 1000.0 / cpu);

    const auto [prumer, nejdele] = zapisKol(*databaze);
    std::printf(
        "one poll's laps (8 laps, one transaction): %.3f ms average, %.3f ms slowest "
        "(goal <= 1 ms)\n",
        prumer, nejdele);
    databaze.reset();

    {
        auto cteni = otevriKeCteni(cesta.toStdString());
        const auto dotaz = Hodiny::now();
        const auto seznam = seznamZavodu(*cteni);
        std::printf("  (the list's query alone: %zu races in %.1f ms)\n", seznam.size(),
                    ms(Hodiny::now() - dotaz));
        const auto prehrani = Hodiny::now();
        for (int i = 0; i < 20; ++i) {
            std::istringstream log(text);
            std::ostream nikam(nullptr);
            prehraj({.zaznam = "x"}, log, nikam, nikam);
        }
        std::printf("  (the player alone: %.1f ms a race)\n", ms(Hodiny::now() - prehrani) / 20);
    }
    SkriptovaneDialogy dialogy;
    QElapsedTimer mereni;
    mereni.start();
    OznameniBoxem oznameni(dialogy);
    OknoHistorie okno(cesta, dialogy, oznameni);
    okno.show();
    okno.repaint();
    std::printf("history window with the list of %d races: %lld ms (goal <= 200 ms)\n", ZAVODU + 1,
                static_cast<long long>(mereni.elapsed()));
    double nejdelsiZavod = 0;
    for (int radek : {1, 500, 999}) {
        mereni.restart();
        okno.vyberZavod(radek);
        okno.repaint();
        nejdelsiZavod = std::max(nejdelsiZavod, static_cast<double>(mereni.elapsed()));
    }
    std::printf("a race with its results, laps and charts: %.0f ms at most (goal <= 100 ms)\n",
                nejdelsiZavod);
    return 0;
}
