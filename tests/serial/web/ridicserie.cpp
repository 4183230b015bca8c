// The championships' live page for the browser test: the season of six evenings built from race
// logs in the folder given, the service over its history and the live server on 127.0.0.1 with
// the page /serie, driven line by line from standard input. It prints "port N" once the server
// listens and "ok" after each command; it ends at the end of its input, on "konec", and in any
// case after two minutes.
//
//   body25       the championship's points changed to 25-18-15-12-10-8-6-4-2-1, as the
//                window saves them
//   penalizace   another program disqualifies Tomáš Král in the last evening

#include <QCoreApplication>
#include <iostream>
#include <string>

#include "databaze.h"
#include "hlidacridice.h"
#include "serverzive.h"
#include "sezonavtestu.h"
#include "sluzbaserialu.h"
#include "ziveserialy.h"

using namespace vorlenta;
using namespace vorlenta::test;

namespace {

bool prikaz(const std::string& radek, SluzbaSerialu& sluzba, const SezonaVTestu& sezona) {
    QString chyba;
    if (radek == "body25") {
        auto definice = sluzba.serial(sezona.definice.id, chyba);
        if (!definice) {
            return false;
        }
        definice->bodovani = sPredvolbou(definice->bodovani, PredvolbaBodu::body25);
        return sluzba.uloz(*definice, chyba).has_value();
    }
    if (radek == "penalizace") {
        Databaze(sezona.historie, Databaze::Rezim::zapis)
            .proved(
                "UPDATE vysledky SET diskvalifikovan = 1, poradi = NULL WHERE jmeno = 'Tomáš "
                "Král' AND zavod = (SELECT id FROM zavody WHERE zaznam LIKE 'zavod-2027-06-%')");
        sluzba.over();
        return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication aplikace(argc, argv);
    test::hlidejRidice();
    if (argc < 2) {
        std::cerr << "Použití: serie-ridic SLOZKA\n";
        return 2;
    }
    const SezonaVTestu sezona = sezonaVTestu(argv[1]);
    SluzbaSerialu sluzba(QString::fromStdString(sezona.historie), 0);
    ZiveSerialy zive(sluzba);
    zive.prepocti();
    ServerZive server;
    server.nastavSerie([&zive] { return zive.json(); });
    std::string chyba;
    if (!server.spust("127.0.0.1", 0, "", chyba)) {
        std::cerr << chyba << '\n';
        return 1;
    }
    std::cout << "port " << server.port() << std::endl;
    std::string radek;
    while (std::getline(std::cin, radek) && radek != "konec") {
        std::cout << (prikaz(radek, sluzba, sezona) ? "ok" : "chyba " + radek) << std::endl;
    }
    server.zastav();
    return 0;
}
