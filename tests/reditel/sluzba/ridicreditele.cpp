// A race for the browser test of the director's page: the race controller on a pseudo-terminal
// with the live results' server on 127.0.0.1 and the director's page on it (code Reditel2024,
// the racers' stop buttons allowed), driven line by line from standard input while the race's
// thread runs its events, as the program's does. It prints "port N" once the server listens and
// "ok CISLO" (the snapshot's number) after each command. It ends at "konec", at the end of its
// input, and in any case after two minutes.
//
//   zahaj             "Start závodu ...": the countdown, with every racer's first record
//   start             the start signal and the race view
//   projed KANAL CAS  channel KANAL crosses the line at CAS on the unit's clock
//   token KANAL       prints "ok TOKEN": racer KANAL's stop link token
//   stav              prints "ok" and the race's state: "prerusen 0|1 kola K1,K2,... dsq D1,..."
#include <QCoreApplication>
#include <QMetaObject>
#include <iostream>
#include <sstream>
#include <thread>

#include "hlidacridice.h"
#include "zavodsreditelem.h"

using namespace vorlenta;
using namespace vorlenta::test;

namespace {

std::string stavZavodu(const SnimekZavodu& s) {
    std::ostringstream text;
    text << "prerusen " << (s.prerusen ? 1 : 0) << " kola";
    for (int r = 0; r < 4; ++r) {
        text << (r == 0 ? " " : ",") << s.zavodnici[static_cast<std::size_t>(r)].kola;
    }
    text << " dsq";
    for (int r = 0; r < 4; ++r) {
        text << (r == 0 ? " " : ",")
             << (s.zavodnici[static_cast<std::size_t>(r)].diskvalifikovan ? 1 : 0);
    }
    return text.str();
}

std::string proved(ZavodSReditelem& z, const std::string& radek) {
    std::istringstream slova(radek);
    std::string prikaz;
    slova >> prikaz;
    if (prikaz == "zahaj") {
        bool ok = z.p.rizeni.zahaj();
        for (int kanal = 1; kanal <= 4; ++kanal) {
            ok = ok && z.projed(kanal, 1000);
        }
        return ok ? "ok" : "chyba";
    }
    if (prikaz == "start") {
        z.p.rizeni.start();
        z.p.rizeni.tabule();
        return "ok";
    }
    if (prikaz == "projed") {
        int kanal = 0;
        long cas = 0;
        slova >> kanal >> cas;
        const bool ok = z.projed(kanal, cas);
        z.p.casovace.tikni(CASOVAC_HODIN);
        return ok ? "ok" : "chyba";
    }
    if (prikaz == "token") {
        int kanal = 0;
        slova >> kanal;
        return "ok " + z.tablet.tokenJezdce(kanal);
    }
    if (prikaz == "stav") {
        return "ok " + stavZavodu(*z.p.rizeni.snimek());
    }
    return "chyba " + radek;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplikace(argc, argv);
    test::hlidejRidice();
    ZavodSReditelem z({"Adam Novák", "Eva Černá", "Bára Malá", "Cyril Dlouhý"});
    if (!z.spusten) {
        return 1;
    }
    std::cout << "port " << z.server->port() << std::endl;
    // Standard input on a thread of its own: the race's thread serves the page meanwhile.
    std::thread([&] {
        std::string radek;
        while (std::getline(std::cin, radek) && radek != "konec") {
            QMetaObject::invokeMethod(
                &aplikace, [&z, radek] { std::cout << proved(z, radek) << std::endl; },
                Qt::BlockingQueuedConnection);
        }
        QMetaObject::invokeMethod(&aplikace, [] { QCoreApplication::quit(); });
    }).detach();
    return QCoreApplication::exec();
}
