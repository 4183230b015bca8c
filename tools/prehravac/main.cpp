#include <clocale>
#include <iostream>
#include <sstream>

#include "ctenisouboru.h"
#include "prehravani.h"
#include "prehravanizaznamu.h"
#ifdef VORLENTA_HISTORIE
#include "dohistorie.h"
#endif

int main(int argc, char** argv) {
    using namespace vorlenta;
#ifdef LC_MESSAGES  // Windows has no such category; its error texts follow the system
    std::setlocale(LC_MESSAGES, "");  // system error texts in the user's language
#endif
    std::setlocale(LC_CTYPE, "");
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
    if (volby->doHistorie) {
#ifdef VORLENTA_HISTORIE
        return pridejDoHistorie(*volby, std::cout, std::cerr);
#else
        std::cerr << "Tento přehrávač historii závodů nezná: byl sestaven bez SQLite.\n";
        return CHYBA_VOLEB;
#endif
    }
    // Read whole first: a folder, a vanished file or a read that fails half way is told as
    // such before anything is replayed.
    const PrectenySoubor soubor = ctiSoubor(volby->zaznam, NEJVETSI_ZAZNAM);
    if (!soubor.chyba.empty()) {
        std::cerr << "Záznam závodu " << volby->zaznam << ' ' << soubor.chyba << ".\n";
        return CHYBA_ZAZNAMU;
    }
    std::istringstream zaznam(soubor.bajty);
    return prehraj(*volby, zaznam, std::cout, std::cerr);
}
