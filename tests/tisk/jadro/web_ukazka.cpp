// The results site of the tests written into the folder given: what the Nu HTML checker and
// the browser's test read.
#include <filesystem>
#include <iostream>

#include "souborhistorie.h"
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
    const ZapsanyWeb web = zapisWeb(*h.databaze, slozka + "/web", "Autodráhový klub Vorlenta");
    if (!web.chyba.empty()) {
        std::cerr << web.chyba << '\n';
        return 1;
    }
    std::cout << slozka << "/web\n";
    return 0;
}
