// The results site of the tests (two races and an evening) written into the folder given: what
// the Nu HTML checker and the browser's test read.
#include <filesystem>
#include <iostream>

#include "souborhistorie.h"
#include "souborvecera.h"
#include "vecervtestu.h"
#include "webvecera.h"
#include "webvtestu.h"
#include "zapiswebu.h"

int main(int argc, char** argv) {
    using namespace vorlenta;
    if (argc != 2) {
        std::cerr << "Použití: web_ukazka SLOŽKA\n";
        return 2;
    }
    const std::string slozka = argv[1];
    std::filesystem::remove_all(slozka);
    std::filesystem::create_directories(slozka + "/zaznamy");
    OtevrenaHistorie h = otevriHistorii(slozka + "/zaznamy/historie.sqlite");
    if (!h.databaze) {
        return 1;
    }
    test::naplnHistorii(*h.databaze, slozka + "/zaznamy");
    // An evening of the history's racers 1..6 in a folder of its own, its first two heats the
    // history's two races.
    Vecer vecer = test::vecerSesti();
    vecer.odjete[0].zaznam = "zavod-2027-01-15-190500.jsonl";
    vecer.odjete[1].zaznam = "zavod-2027-01-15-193000.jsonl";
    std::filesystem::create_directories(slozka + "/vecery");
    if (!ulozVecer(slozka + "/vecery/zimni-pohar.json", vecer).empty()) {
        return 1;
    }
    std::vector<std::string> preskoceno;
    const ZapsanyWeb web = zapisWeb(*h.databaze, slozka + "/web", "Autodráhový klub Vorlenta",
                                    veceryVeSlozce(slozka + "/vecery", preskoceno));
    if (!web.chyba.empty()) {
        std::cerr << web.chyba << '\n';
        return 1;
    }
    std::cout << slozka << "/web\n";
    return 0;
}
