// What the live results cost the race, as figures (not a test): a race on a pseudo-terminal
// through the controller, a lap every 200 ms, with the server on 127.0.0.1 and its clients in a
// process of their own (this program run with --klienti), so that the CPU measured is the
// race's and the server's alone.
//
//   lap -> event: from the poll timer's tick (and from the feed's snapshot) to the event's
//                 arrival at each client, median and 95th percentile;
//   CPU:          the race process's CPU time per second of race;
//   poll:         from the poll timer's tick until the poll is logged and processed.
//
// Run: build/tests/zive/bench_zive [LAPS]

#include <poll.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QProcess>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "klienthttp.h"
#include "percentily.h"
#include "prenoszavodu.h"
#include "rizenivtestu.h"
#include "serverzive.h"

using namespace vorlenta;
using namespace vorlenta::test;
using Stopky = std::chrono::steady_clock;  // shared by both processes: CLOCK_MONOTONIC

namespace {

std::int64_t ns(Stopky::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

// The client process: N clients of the event stream, the first M of which never read. Each
// reading client notes when each event id first arrives; at the end of its input the process
// prints "id ns" per arrival.
int klienti(int port, int pocet, int nectou) {
    std::vector<std::unique_ptr<KlientHttp>> vsichni;
    for (int i = 0; i < pocet; ++i) {
        vsichni.push_back(std::make_unique<KlientHttp>(port, i < nectou ? 4096 : 0));
        vsichni.back()->posli(get("/api/udalosti"));
    }
    std::mutex mutex;
    std::vector<std::pair<std::uint64_t, std::int64_t>> prichody;
    std::atomic<bool> konec{false};
    std::vector<std::thread> vlakna;
    for (int i = nectou; i < pocet; ++i) {
        vlakna.emplace_back([&, k = vsichni[static_cast<std::size_t>(i)].get()] {
            std::size_t hledat = 0;
            while (!konec) {
                const std::size_t drive = k->prijato().size();
                k->cti([&](const std::string& p) { return p.size() > drive; },
                       std::chrono::milliseconds(100));
                const auto cas = ns(Stopky::now());
                const std::string& p = k->prijato();
                for (auto id = p.find("id: ", hledat); id != std::string::npos;
                     id = p.find("id: ", hledat)) {
                    const auto konecRadku = p.find('\n', id);
                    if (konecRadku == std::string::npos) {
                        break;
                    }
                    std::lock_guard zamek(mutex);
                    prichody.emplace_back(std::stoull(p.substr(id + 4, konecRadku - id - 4)), cas);
                    hledat = konecRadku;
                }
                if (k->zavreno()) {
                    break;
                }
            }
        });
    }
    std::cout << "pripraveno" << std::endl;
    std::string radek;
    std::getline(std::cin, radek);
    konec = true;
    for (std::thread& v : vlakna) {
        v.join();
    }
    for (const auto& [id, cas] : prichody) {
        std::cout << id << ' ' << cas << '\n';
    }
    std::cout << "hotovo" << std::endl;
    return 0;
}

struct Percentily {
    double median = 0;
    double p95 = 0;
};

Percentily percentily(const std::vector<double>& hodnoty) {
    return {test::percentil(hodnoty, 0.5), test::percentil(hodnoty, 0.95)};
}

double cpuMs() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1000.0 +
           (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1000.0;
}

// One race of `kol` laps with `pocet` clients (`nectou` of them never read).
void zavod(const char* program, int kol, int pocet, int nectou) {
    Pseudoterminal terminal;
    RizeniVTestu p(terminal.slave());
    p.nastaveni[indexJmena(0)] = "Adam";
    p.nastaveni[indexJmena(1)] = "Eva";
    p.nastaveni[POCET_KOL] = "100000";
    std::map<std::uint64_t, Stopky::time_point> vydano;
    ServerZive server;
    QObject::connect(&p.rizeni.prenos(), &PrenosZavodu::snimekZmenen,
                     [&](const SnimekPtr& s) { vydano[s->cislo] = Stopky::now(); });
    QObject::connect(&p.rizeni.prenos(), &PrenosZavodu::snimekZmenen,
                     [&](const SnimekPtr& s) { server.pridej(s); });
    std::string chyba;
    server.spust("127.0.0.1", 0, {}, chyba);

    QProcess klienti;
    if (pocet > 0) {
        klienti.start(QString::fromLocal8Bit(program),
                      {QStringLiteral("--klienti"), QString::number(server.port()),
                       QString::number(pocet), QString::number(nectou)});
        klienti.waitForReadyRead(10000);
        klienti.readLine();
    }
    std::int64_t t = 1000;
    long cas = 1000;
    p.rizeni.zahaj();
    for (int kanal : {1, 2}) {
        p.projed(terminal, t += 10, cas, kanal);
    }
    p.rizeni.start();
    p.rizeni.tabule();
    QTest::qWait(300);

    std::map<std::uint64_t, Stopky::time_point> tik;
    std::vector<double> cteni;
    const double cpu0 = cpuMs();
    const auto zacatek = Stopky::now();
    for (int kolo = 0; kolo < kol; ++kolo) {
        cas += 200;
        t += 200;
        const auto pred = Stopky::now();
        p.projed(terminal, t, cas, 1 + kolo % 2);
        cteni.push_back(std::chrono::duration<double, std::milli>(Stopky::now() - pred).count());
        tik[p.rizeni.snimek()->cislo] = pred;
        QTest::qWait(200);
    }
    const double sekund = std::chrono::duration<double>(Stopky::now() - zacatek).count();
    const double cpu = (cpuMs() - cpu0) / sekund;

    std::vector<double> odTiku;
    std::vector<double> odSnimku;
    if (pocet > 0) {
        klienti.write("konec\n");
        klienti.waitForFinished(30000);
        std::istringstream vystup(klienti.readAllStandardOutput().toStdString());
        std::uint64_t id = 0;
        std::int64_t prichod = 0;
        while (vystup >> id >> prichod) {
            if (tik.count(id) != 0) {
                odTiku.push_back((prichod - ns(tik[id])) / 1e6);
                odSnimku.push_back((prichod - ns(vydano[id])) / 1e6);
            }
        }
    }
    const Percentily t1 = percentily(odTiku);
    const Percentily t2 = percentily(odSnimku);
    const Percentily c = percentily(cteni);
    std::printf(
        "%3d klientů (%2d nečte) | kolo→událost %6.2f / %6.2f ms (od snímku %5.2f / %5.2f)"
        " | %5zu událostí | CPU %5.1f ms/s | čtení %5.2f / %5.2f ms | klientů na konci %d\n",
        pocet, nectou, t1.median, t1.p95, t2.median, t2.p95, odTiku.size(), cpu, c.median, c.p95,
        server.klienti());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--klienti") {
        return klienti(std::stoi(argv[2]), std::stoi(argv[3]), std::stoi(argv[4]));
    }
    QCoreApplication aplikace(argc, argv);
    const int kol = argc > 1 ? std::stoi(argv[1]) : 100;
    std::printf("Živé výsledky: %d kol po 200 ms; medián / 95. percentil\n", kol);
    zavod(argv[0], kol, 0, 0);
    zavod(argv[0], kol, 1, 0);
    zavod(argv[0], kol, 50, 0);
    zavod(argv[0], kol, 50, 10);
    return 0;
}
