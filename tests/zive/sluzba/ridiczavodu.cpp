// A race for the browser test: the race controller on a pseudo-terminal with the live results
// server on 127.0.0.1, driven line by line from standard input, so that the test decides when
// each lap comes and looks at the page in between. It prints "port N" once the server listens
// and "ok CISLO" (the snapshot's number) after each command. It ends at the end of its input,
// on "konec", and in any case after two minutes.
//
//   zahaj             "Start závodu ...": the countdown, with every racer's first record
//   start             the start signal and the race view
//   projed KANAL CAS  channel KANAL crosses the line at CAS on the unit's clock
//   hodiny            a tick of the race clock (one follows every crossing, too)

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "prenoszavodu.h"
#include "rizenivtestu.h"
#include "serverzive.h"

using namespace vorlenta;
using namespace vorlenta::test;

namespace {

constexpr int JEZDCU = 4;
const char* const JMENA[JEZDCU] = {"Adam Novák", "Eva Černá", "Bára Malá", "Cyril Dlouhý"};

struct RizenyZavod {
    RizenyZavod() {
        for (int r = 0; r < JEZDCU; ++r) {
            p.nastaveni[indexJmena(r)] = JMENA[r];
        }
        p.nastaveni[POCET_KOL] = "5";
    }

    bool prikaz(const std::string& radek) {
        std::istringstream slova(radek);
        std::string prikaz;
        slova >> prikaz;
        if (prikaz == "zahaj") {
            bool ok = p.rizeni.zahaj();
            for (int kanal = 1; kanal <= JEZDCU; ++kanal) {
                ok = ok && projed(kanal, 1000);
            }
            return ok;
        }
        if (prikaz == "start") {
            p.rizeni.start();
            p.rizeni.tabule();
            return true;
        }
        if (prikaz == "projed") {
            int kanal = 0;
            long cas = 0;
            slova >> kanal >> cas;
            return projed(kanal, cas);
        }
        if (prikaz == "hodiny") {
            return p.casovace.tikni(CASOVAC_HODIN);
        }
        return false;
    }

    // The program's clock follows the unit's, a second ahead, so that the gaps the board
    // works out from it match the crossings; the race clock ticks with each crossing.
    bool projed(int kanal, long cas) {
        t = std::max<std::int64_t>(t + 1, cas + 1000);
        const bool ok = p.projed(terminal, t, cas, kanal);
        p.casovace.tikni(CASOVAC_HODIN);
        return ok;
    }

    Pseudoterminal terminal;
    RizeniVTestu p{terminal.slave()};
    std::int64_t t = 1000;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplikace(argc, argv);
    // Standard input blocks the main thread: the watchdog has a thread of its own.
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::minutes(2));
        std::_Exit(3);
    }).detach();
    RizenyZavod zavod;
    ServerZive server;
    QObject::connect(&zavod.p.rizeni.prenos(), &PrenosZavodu::snimekZmenen,
                     [&server](const SnimekPtr& snimek) { server.pridej(snimek); });
    zavod.p.rizeni.vyplnPocatecniRadky();
    server.pridej(zavod.p.rizeni.snimek());
    std::string chyba;
    if (!server.spust("127.0.0.1", 0, argc > 1 ? argv[1] : "", chyba)) {
        std::cerr << chyba << '\n';
        return 1;
    }
    std::cout << "port " << server.port() << std::endl;
    std::string radek;
    while (std::getline(std::cin, radek) && radek != "konec") {
        if (!zavod.prikaz(radek)) {
            std::cout << "chyba " << radek << std::endl;
            continue;
        }
        std::cout << "ok " << zavod.p.rizeni.snimek()->cislo << std::endl;
    }
    return 0;
}
