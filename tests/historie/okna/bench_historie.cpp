// Figures of the race history, printed (not a test), on a history of N races of 8 racers over 50
// laps (`bench_historie N`, 1,000 unless given; VORLENTA_BENCH_SLOZKA keeps the file there): the
// memory a rebuild of one long log takes beyond the program's own; rebuilding up to 1,000 races
// from their logs, the rest written by the writer; then writing one poll's laps as the running
// program does, opening the file and adding a log, the list's pages, a racer's page and the
// track record, and the history window on that history.
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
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
#include "prevody.h"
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

// A race of 8 racers over 50 laps as the history's writer takes it from the feed, without
// the replay of a log: the fastest way to a history of years. The racers come from a club of
// twenty, the track is one of two lengths.
void zapisUmelyZavod(Databaze& databaze, int i) {
    char nazev[64];
    std::snprintf(nazev, sizeof nazev, "zavod-%04d-%02d-%02d-%02d%02d00.jsonl", 2016 + i / 5000,
                  1 + (i / 400) % 12, 1 + (i / 16) % 25, 8 + (i / 4) % 4, (i % 4) * 15);
    ZapisovacHistorie zapisovac(databaze, zaznamHistorie(nazev, 0),
                                ZapisovacHistorie::Rezim::obnova);
    VstupHistorie vstup;
    vstup.cisloZavodu = 1;
    vstup.pocetKol = 50;
    vstup.delkaDrahy = i % 3 == 0 ? 25 : 20;
    vstup.meritko = 32;
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        vstup.jmena[static_cast<std::size_t>(r)] = "Jezdec " + std::to_string(1 + (i + r * 3) % 20);
    }
    vstup.deni = {{.druh = DruhDeni::start, .t = 0}};
    zapisovac.zapis(vstup);
    for (int kolo = 1; kolo <= 50; ++kolo) {
        vstup.deni.clear();
        for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
            const std::int32_t cas = 4200 + 37 * r + (i * 7919 + kolo * 104729 + r) % 900;
            vstup.deni.push_back({.druh = DruhDeni::kolo,
                                  .t = kolo * 4500 + r,
                                  .radek = r,
                                  .kolo = kolo,
                                  .casKola = cas,
                                  .rychlost = 500,
                                  .poradi = r + 1,
                                  .ztrata = " [ 0:00:300 ]"});
        }
        zapisovac.zapis(vstup);
    }
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        vstup.tabulka[static_cast<std::size_t>(r)] = {std::to_string(r + 1),
                                                      vstup.jmena[static_cast<std::size_t>(r)],
                                                      "50",
                                                      "0:04:500",
                                                      "500",
                                                      CasNaText(4200 + 37 * r + (i + r) % 300),
                                                      "510",
                                                      " [ 0:00:300 ]",
                                                      "7",
                                                      "2"};
    }
    vstup.deni = {{.druh = DruhDeni::radek, .t = 230000}};
    zapisovac.zapis(vstup);
    zapisovac.uzavri();
}

template <typename Funkce>
double zmer(Funkce&& funkce) {
    const auto zacatek = Hodiny::now();
    funkce();
    return ms(Hodiny::now() - zacatek);
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication aplikace(argc, argv);
    ProstrediAplikace prostredi;
    // The history of `bench_historie N`: N races (default 1,000; a club of ten years 50,000).
    const int ZAVODU = argc > 1 ? std::max(2, std::atoi(argv[1])) : 1000;
    const char* slozkaDat = std::getenv("VORLENTA_BENCH_SLOZKA");
    QTemporaryDir docasna;
    pametObnovy(docasna);
    const QString slozka =
        slozkaDat != nullptr ? QString::fromLocal8Bit(slozkaDat) : docasna.path();
    const std::string zaznam = (slozka + QStringLiteral("/vzor.jsonl")).toStdString();
    test::zapisZavod(zaznam, 8, 50, 1);
    std::ifstream soubor(zaznam, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(soubor), {}};
    std::printf("log of one race: %zu bytes\n", text.size());

    const QString cesta = slozka + QStringLiteral("/historie.sqlite");
    QFile::remove(cesta);
    auto databaze = otevriHistorii(cesta.toStdString()).databaze;
    const int ZLOGU = std::min(ZAVODU, 1000);
    // Wall time and the process's CPU time: on a machine busy with other work the second
    // tells what the rebuild itself costs.
    const auto zacatek = Hodiny::now();
    const std::clock_t procesor = std::clock();
    for (int i = 0; i < ZLOGU; ++i) {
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
        ZLOGU, static_cast<long long>(databaze->hodnota("SELECT count(*) FROM kola")), obnova,
        ZLOGU * 1000.0 / obnova, ZLOGU * 1000.0 / cpu);
    if (ZAVODU > ZLOGU) {
        const double plneni = zmer([&] {
            for (int i = ZLOGU; i < ZAVODU; i += 100) {
                Transakce transakce(*databaze);
                for (int j = i; j < std::min(ZAVODU, i + 100); ++j) {
                    zapisUmelyZavod(*databaze, j);
                }
                transakce.potvrd();
            }
        });
        std::printf("filled to %d races (%lld laps) by the writer in %.0f s\n", ZAVODU,
                    static_cast<long long>(databaze->hodnota("SELECT count(*) FROM kola")),
                    plneni / 1000);
    }

    const auto [prumer, nejdele] = zapisKol(*databaze);
    std::printf(
        "one poll's laps (8 laps, one transaction): %.3f ms average, %.3f ms slowest "
        "(goal <= 1 ms)\n",
        prumer, nejdele);
    databaze.reset();
    std::printf("history file: %.0f MB\n", static_cast<double>(QFileInfo(cesta).size()) / 1e6);

    // The program's start and a log added: the same on a history of any size.
    const double otevreni = zmer([&] { databaze = otevriHistorii(cesta.toStdString()).databaze; });
    std::printf("opening the history for writing (clean end before): %.1f ms\n", otevreni);
    const double pridani = zmer([&] {
        std::istringstream log(text);
        pridejZaznam(*databaze, "zavod-2040-01-01-120000.jsonl", log);
    });
    std::printf("adding one log to it: %.1f ms\n", pridani);
    databaze.reset();

    {
        auto cteni = otevriKeCteni(cesta.toStdString());
        const auto zavodnici = zavodniciHistorie(*cteni);
        std::vector<PolozkaSeznamu> stranka;
        const double seznam = zmer([&] { stranka = seznamZavodu(*cteni); });
        std::printf("  (the list's first page alone: %zu races in %.1f ms)\n", stranka.size(),
                    seznam);
        const double dalsi = zmer([&] {
            seznamZavodu(*cteni, {.po = std::pair(stranka.back().zacatek, stranka.back().id)});
        });
        std::printf("  (its next page: %.1f ms)\n", dalsi);
        double nejdelsiStranka = 0, nejdelsiFiltr = 0;
        for (const ZavodnikHistorie& z : zavodnici) {
            nejdelsiStranka =
                std::max(nejdelsiStranka, zmer([&] { strankaZavodnika(*cteni, z.id); }));
            nejdelsiFiltr =
                std::max(nejdelsiFiltr, zmer([&] { seznamZavodu(*cteni, {.zavodnik = z.id}); }));
        }
        std::printf("a racer's page (of %zu racers): %.2f ms at most (goal <= 50 ms)\n",
                    zavodnici.size(), nejdelsiStranka);
        std::printf("  (a racer's races, first page: %.1f ms at most)\n", nejdelsiFiltr);
        double rekord = 0;
        for (const std::int32_t delka : {20, 25, 99}) {
            rekord = std::max(rekord, zmer([&] { rekordDrahy(*cteni, delka); }));
        }
        std::printf("the track record: %.2f ms at most (goal <= 50 ms)\n", rekord);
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
    QSignalSpy seznam(&okno, &OknoHistorie::seznamZobrazen);
    okno.show();
    const qint64 zobrazeno = mereni.elapsed();
    seznam.wait(10000);
    okno.repaint();
    std::printf(
        "history window: up in %lld ms, its list's first page of %d races shown in %lld ms "
        "(goal <= 200 ms)\n",
        static_cast<long long>(zobrazeno), ZAVODU + 1, static_cast<long long>(mereni.elapsed()));
    QSignalSpy zavod(&okno, &OknoHistorie::zavodZobrazen);
    zavod.wait(10000);
    double nejdelsiZavod = 0;
    for (int radek : {1, 100, 199}) {
        mereni.restart();
        okno.vyberZavod(radek);
        zavod.wait(10000);
        okno.repaint();
        nejdelsiZavod = std::max(nejdelsiZavod, static_cast<double>(mereni.elapsed()));
    }
    std::printf("a race with its results, laps and charts: %.0f ms at most (goal <= 100 ms)\n",
                nejdelsiZavod);
    QSignalSpy zavodnik(&okno, &OknoHistorie::zavodnikZobrazen);
    mereni.restart();
    okno.vyberZavodnika(QStringLiteral("Jezdec 7"));
    zavodnik.wait(10000);
    std::printf("the window's racer page: %lld ms\n", static_cast<long long>(mereni.elapsed()));
    return 0;
}
