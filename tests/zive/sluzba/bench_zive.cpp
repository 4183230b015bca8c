// What the live results cost the race, and what a full hall gets, as figures (not a test): a
// race of eight racers on a pseudo-terminal through the controller, a lap every 200 ms and the
// race clock's tick every second, with the server on 127.0.0.1 and its spectators in a process
// of their own (divacibenchmarku.h), so that the CPU and memory measured are the race's and the
// server's alone. Each run is a process of its own too, so that no run inherits another's
// memory. Every run prints:
//
//   streams:      how many phones got the event stream, how many were refused with 503, and
//                 how many got no answer at all (never any);
//   lap -> phone: from the poll timer's tick (and from the feed's snapshot) to the event's
//                 arrival at each reading phone, median and 95th percentile;
//   polls:        /api/stav answered per second and its time at the client;
//   CPU, memory:  the race process's CPU time per second of race, its resident memory at the
//                 end and at most;
//   poll:         from the poll timer's tick until the poll is read, logged and given out as
//                 the feed's snapshot: the race's own figure, which the clients must leave as it
//                 is without them;
//   stop:         how long the server takes to stop with every phone still connected.
//
// Run: build/tests/zive/sluzba/bench_zive [LAPS]

#include <sys/resource.h>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QtTest>
#include <chrono>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "deni.h"
#include "divacibenchmarku.h"
#include "percentily.h"
#include "prenoszavodu.h"
#include "rizenivtestu.h"
#include "serverzive.h"

using namespace vorlenta;
using namespace vorlenta::test;
using Stopky = std::chrono::steady_clock;  // shared by both processes: CLOCK_MONOTONIC

namespace {

constexpr int JEZDCU = 8;

std::int64_t ns(Stopky::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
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

// The process's resident memory now and at most, in MB (/proc/self/status).
std::pair<double, double> pametMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    double ted = 0;
    double nejvic = 0;
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& radek : status.readAll().split('\n')) {
            const QList<QByteArray> pole = radek.simplified().split(' ');
            if (pole.size() >= 2 && pole[0] == "VmRSS:") {
                ted = pole[1].toDouble() / 1024;
            } else if (pole.size() >= 2 && pole[0] == "VmHWM:") {
                nejvic = pole[1].toDouble() / 1024;
            }
        }
    }
    return {ted, nejvic};
}

struct Divaci {
    std::map<int, std::vector<std::pair<std::uint64_t, std::int64_t>>> prichody;  // per phone
    int proudu = 0;
    int odmitnuto = 0;
    int bezOdpovedi = 0;
    int dotazu = 0;
    int jinych = 0;
    double odpovedMedian = 0;
    double odpovedP95 = 0;
    double sekund = 1;
    double cpu = 0;
};

Divaci ctiDivaky(const std::string& vystup) {
    Divaci d;
    std::istringstream radky(vystup);
    for (std::string slovo; radky >> slovo;) {
        if (slovo == "prichod") {
            int divak = 0;
            std::uint64_t id = 0;
            std::int64_t cas = 0;
            radky >> divak >> id >> cas;
            d.prichody[divak].emplace_back(id, cas);
        } else if (slovo == "proudy") {
            radky >> d.proudu >> d.odmitnuto >> d.bezOdpovedi;
        } else if (slovo == "dotazy") {
            radky >> d.dotazu >> d.jinych >> d.odpovedMedian >> d.odpovedP95 >> d.sekund;
        } else if (slovo == "cpu") {
            radky >> d.cpu;
        }
    }
    return d;
}

// One race of `kol` laps with the spectators `volby` (none without phones and polls).
void zavod(const char* program, int kol, VolbyDivaku volby, const char* nazev) {
    Pseudoterminal terminal;
    RizeniVTestu p(terminal.slave());
    for (int r = 0; r < JEZDCU; ++r) {
        p.nastaveni[indexJmena(r)] = "Jezdec " + std::to_string(r + 1);
    }
    p.nastaveni[POCET_KOL] = "100000";
    std::map<std::uint64_t, Stopky::time_point> vydano;
    std::uint64_t snimekKola = 0;  // the last snapshot that carried a lap
    ServerZive server;
    QObject::connect(&p.rizeni.prenos(), &PrenosZavodu::snimekZmenen, [&](const SnimekPtr& s) {
        vydano[s->cislo] = Stopky::now();
        for (const Deni& deni : s->deni) {
            if (deni.druh == DruhDeni::kolo) {
                snimekKola = s->cislo;
            }
        }
        server.pridej(s);
    });
    std::string chyba;
    server.spust("127.0.0.1", 0, {}, chyba);

    QProcess divaci;
    const bool sDivaky = volby.proudu + volby.dotazujicich > 0;
    if (sDivaky) {
        divaci.start(QString::fromLocal8Bit(program),
                     {QStringLiteral("--klienti"), QString::number(server.port()),
                      QString::number(volby.proudu), QString::number(volby.nectou),
                      QString::number(volby.naAdresu), QString::number(volby.dotazujicich)});
        divaci.waitForReadyRead(30000);
        divaci.readLine();
    }
    std::int64_t t = 1000;
    long cas = 1000;
    p.rizeni.zahaj();
    for (int kanal = 1; kanal <= JEZDCU; ++kanal) {
        p.projed(terminal, t += 10, cas, kanal);
    }
    p.rizeni.start();
    p.rizeni.tabule();
    QTest::qWait(1000);
    const int proudyPriStartu = server.proudu();

    std::map<std::uint64_t, Stopky::time_point> tik;
    std::vector<double> cteni;
    const double cpu0 = cpuMs();
    const auto zacatek = Stopky::now();
    for (int kolo = 0; kolo < kol; ++kolo) {
        cas += 200;
        t += 200;
        const auto pred = Stopky::now();
        const std::uint64_t kolDrive = snimekKola;
        p.projed(terminal, t, cas, 1 + kolo % JEZDCU);
        const std::uint64_t cislo = p.rizeni.snimek()->cislo;
        cteni.push_back(std::chrono::duration<double, std::milli>(vydano[cislo] - pred).count());
        if (snimekKola != kolDrive) {
            tik[snimekKola] = pred;  // a racer's first crossing after the start is no lap
        }
        if (kolo % 5 == 4) {
            p.hodiny.nastav(t);
            p.casovace.tikni(CASOVAC_HODIN);
        }
        QTest::qWait(200);
    }
    const double sekund = std::chrono::duration<double>(Stopky::now() - zacatek).count();
    const double cpu = (cpuMs() - cpu0) / sekund;
    const auto [pamet, nejvicPameti] = pametMb();
    // Stopped while every phone still follows it, as when the live results are turned off.
    const auto predZastavenim = Stopky::now();
    server.zastav();
    const double zastaveni =
        std::chrono::duration<double, std::milli>(Stopky::now() - predZastavenim).count();

    Divaci d;
    std::vector<double> odTiku;
    std::vector<double> odSnimku;
    if (sDivaky) {
        divaci.write("konec\n");
        divaci.waitForFinished(60000);
        d = ctiDivaky(divaci.readAllStandardOutput().toStdString());
        // A lap reached a phone with the first event at or after its snapshot: an event may
        // carry a later snapshot's number when the two went out as one.
        for (const auto& [divak, prichody] : d.prichody) {
            auto prichod = prichody.begin();
            for (const auto& [cislo, kdy] : tik) {
                while (prichod != prichody.end() && prichod->first < cislo) {
                    ++prichod;
                }
                if (prichod == prichody.end()) {
                    break;
                }
                odTiku.push_back((prichod->second - ns(kdy)) / 1e6);
                odSnimku.push_back((prichod->second - ns(vydano[cislo])) / 1e6);
            }
        }
    }
    const Percentily t1 = percentily(odTiku);
    const Percentily t2 = percentily(odSnimku);
    const Percentily c = percentily(cteni);
    std::printf("%s\n", nazev);
    if (sDivaky) {
        std::printf(
            "  proudy: %d přijato (na serveru %d), %d odmítnuto s 503, %d bez odpovědi; "
            "%d nečte\n",
            d.proudu, proudyPriStartu, d.odmitnuto, d.bezOdpovedi, volby.nectou);
        std::printf(
            "  kolo → telefon: %.2f / %.2f ms (od snímku %.2f / %.2f), %zu kol u telefonů\n",
            t1.median, t1.p95, t2.median, t2.p95, odTiku.size());
        if (volby.dotazujicich > 0) {
            std::printf(
                "  /api/stav: %.0f odpovědí/s (%d jiných než 200), odpověď %.2f / %.2f ms\n",
                d.dotazu / d.sekund, d.jinych, d.odpovedMedian, d.odpovedP95);
        }
        std::printf("  diváci sami: CPU %.0f ms/s\n", d.cpu / d.sekund);
    }
    std::printf("  závod a server: CPU %.1f ms/s, paměť %.1f MB (nejvýše %.1f MB)\n", cpu, pamet,
                nejvicPameti);
    std::printf("  čtení linky → snímek závodu: %.2f / %.2f ms\n", c.median, c.p95);
    std::printf("  zastavení serveru: %.1f ms\n", zastaveni);
    std::fflush(stdout);
}

struct Beh {
    const char* nazev;
    VolbyDivaku divaci;
};

const Beh BEHY[] = {
    {"bez diváků", {}},
    {"1 telefon", {.proudu = 1}},
    {"500 telefonů + 50 dotazů na /api/stav", {.proudu = 500, .dotazujicich = 50}},
    {"500 telefonů (10 nečte) + 50 dotazů", {.proudu = 500, .nectou = 10, .dotazujicich = 50}},
    {"1200 telefonů (nad limit 1000 proudů) + 50 dotazů",
     {.proudu = 1200, .naAdresu = 8, .dotazujicich = 50}},
};

}  // namespace

//   bench_zive [LAPS]                    every run, each in a process of its own
//   bench_zive --beh N LAPS              run N
//   bench_zive --klienti PORT P N A D    the spectators (divacibenchmarku.h)
int main(int argc, char** argv) {
    if (argc == 7 && std::string(argv[1]) == "--klienti") {
        return spustDivaky({.port = std::stoi(argv[2]),
                            .proudu = std::stoi(argv[3]),
                            .nectou = std::stoi(argv[4]),
                            .naAdresu = std::stoi(argv[5]),
                            .dotazujicich = std::stoi(argv[6])});
    }
    QCoreApplication aplikace(argc, argv);
    if (argc == 4 && std::string(argv[1]) == "--beh") {
        const Beh& beh = BEHY[std::stoi(argv[2])];
        zavod(argv[0], std::stoi(argv[3]), beh.divaci, beh.nazev);
        return 0;
    }
    const int kol = argc > 1 ? std::stoi(argv[1]) : 300;
    std::printf("Živé výsledky: %d jezdců, %d kol po 200 ms; medián / 95. percentil\n", JEZDCU,
                kol);
    std::fflush(stdout);
    for (std::size_t i = 0; i < std::size(BEHY); ++i) {
        QProcess beh;
        beh.setProcessChannelMode(QProcess::ForwardedChannels);
        beh.start(QString::fromLocal8Bit(argv[0]),
                  {QStringLiteral("--beh"), QString::number(i), QString::number(kol)});
        beh.waitForFinished(-1);
    }
    return 0;
}
