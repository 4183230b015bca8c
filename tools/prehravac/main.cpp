#include <fstream>
#include <iostream>

#include "prehravani.h"

int main(int argc, char** argv) {
    using namespace vorlenta;
    std::string chyba;
    const auto volby = ctiVolby({argv + (argc > 0 ? 1 : 0), argv + argc}, chyba);
    if (!volby) {
        std::cerr << chyba << "\n\n" << NAPOVEDA_PREHRAVACE;
        return CHYBA_VOLEB;
    }
    if (volby->napoveda) {
        std::cout << NAPOVEDA_PREHRAVACE;
        return PREHRANO;
    }
    std::ifstream zaznam(volby->zaznam, std::ios::binary);
    if (!zaznam) {
        std::cerr << "Záznam závodu " << volby->zaznam << " nelze otevřít.\n";
        return CHYBA_ZAZNAMU;
    }
    return prehraj(*volby, zaznam, std::cout, std::cerr);
}
