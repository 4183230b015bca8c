/*
 * Parses the options and then reports a mistake, prints the help or runs the simulator, whose
 * result becomes the exit code.
 */
#include <clocale>
#include <iostream>
#include <string_view>
#include <vector>

#include "simulator.h"
#include "volby.h"

using namespace vorlenta::simulator;

int main(int argc, char* argv[]) {
    // Only these two categories are set; numbers keep the "C" locale's decimal point.
    std::setlocale(LC_MESSAGES, "");  // system error texts in the user's language
    std::setlocale(LC_CTYPE, "");
    const std::vector<std::string_view> argumenty(argv + 1, argv + argc);
    auto volby = rozeberVolby(argumenty);
    // The message is the other alternative of the variant, so past this return std::get<Volby>
    // cannot throw.
    if (const auto* chyba = std::get_if<std::string>(&volby)) {
        std::cerr << "vorlenta-simulator: " << *chyba
                  << "\nNápovědu vypíše: vorlenta-simulator --help\n";
        return KOD_CHYBNE_VOLBY;
    }
    if (std::get<Volby>(volby).napoveda) {
        std::cout << textNapovedy();
        return KOD_V_PORADKU;
    }
    return Simulator(std::get<Volby>(std::move(volby))).spust();
}
