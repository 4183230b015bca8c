// A race for the browser test: the race controller on a pseudo-terminal with the live results
// server on 127.0.0.1, driven line by line from standard input, so that the test decides when
// each lap comes and looks at the page in between. It prints "port N" once the server listens
// and "ok CISLO" (the snapshot's number) after each command. It ends at the end of its input,
// on "konec", and in any case after two minutes.
//
//   zive-ridic [--kod KOD] [--jmena "JMENO|JMENO|..."]   (four racers unless names are given)
//
//   zahaj [TYP MS]    "Start závodu ...": the countdown, with every racer's first record; the
//                     session's kind (na_kola, na_cas, kvalifikace, trenink) and its length
//   start             the start signal and the race view
//   projed KANAL CAS  channel KANAL crosses the line at CAS on the unit's clock
//   hodiny            a tick of the race clock (one follows every crossing, too)
//   preruseni         the race director's track call; pokracovani: the race goes on
//   penalizace KANAL S  the race director's time penalty of S seconds for channel KANAL

#include <QCoreApplication>
#include <algorithm>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "hlidacridice.h"
#include "nastavenizavodu.h"
#include "penalizace.h"
#include "prenoszavodu.h"
#include "rizenivtestu.h"
#include "serverzive.h"
#include "typzavodu.h"

using namespace vorlenta;
using namespace vorlenta::test;

namespace {

const std::vector<std::string> JMENA = {"Adam Novák", "Eva Černá", "Bára Malá", "Cyril Dlouhý"};

std::vector<std::string> rozdel(const std::string& text) {
    std::vector<std::string> casti;
    std::istringstream proud(text);
    for (std::string cast; std::getline(proud, cast, '|');) {
        casti.push_back(cast);
    }
    return casti;
}

struct RizenyZavod {
    explicit RizenyZavod(std::vector<std::string> jmena) : jmena_(std::move(jmena)) {
        for (std::size_t r = 0; r < jmena_.size() && r < POCET_ZAVODNIKU; ++r) {
            p.nastaveni[indexJmena(static_cast<int>(r))] = jmena_[r];
        }
        p.nastaveni[POCET_KOL] = "5";
    }

    bool prikaz(const std::string& radek) {
        std::istringstream slova(radek);
        std::string prikaz;
        slova >> prikaz;
        if (prikaz == "zahaj") {
            NastaveniZavodu zavod;
            std::string typ;
            if (slova >> typ) {
                const std::optional<TypZavodu> druh = typZKodu(typ);
                if (!druh) {
                    return false;
                }
                zavod.typ = *druh;
                slova >> zavod.delkaMs;
            }
            bool ok = p.rizeni.zahaj(zavod);
            for (int kanal = 1; kanal <= static_cast<int>(jmena_.size()); ++kanal) {
                ok = ok && projed(kanal, 1000);
            }
            return ok;
        }
        if (prikaz == "preruseni") {
            p.rizeni.preruseni();
            return true;
        }
        if (prikaz == "pokracovani") {
            p.rizeni.pokracovani();
            return true;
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
        if (prikaz == "penalizace") {
            Penalizace penalizace{.druh = DruhPenalizace::cas, .duvod = "Krácení trati"};
            slova >> penalizace.kanal >> penalizace.pocet;
            p.rizeni.penalizace(penalizace);
            return true;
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

    std::vector<std::string> jmena_;
    Pseudoterminal terminal;
    RizeniVTestu p{terminal.slave()};
    std::int64_t t = 1000;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplikace(argc, argv);
    test::hlidejRidice();
    std::string kod;
    std::vector<std::string> jmena = JMENA;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string volba = argv[i];
        if (volba == "--kod") {
            kod = argv[i + 1];
        } else if (volba == "--jmena") {
            jmena = rozdel(argv[i + 1]);
        }
    }
    RizenyZavod zavod(jmena);
    ServerZive server;
    QObject::connect(&zavod.p.rizeni.prenos(), &PrenosZavodu::snimekZmenen,
                     [&server](const SnimekPtr& snimek) { server.pridej(snimek); });
    zavod.p.rizeni.vyplnPocatecniRadky();
    server.pridej(zavod.p.rizeni.snimek());
    std::string chyba;
    if (!server.spust("127.0.0.1", 0, kod, chyba)) {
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
