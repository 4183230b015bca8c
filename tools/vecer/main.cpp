/*
 * Runs one command of the evening tool. The arguments become one set of options; the first group
 * found filled picks the command, whose return value is the exit code. Results go to standard
 * output and messages to standard error, so a script can read the first alone. The series, PDF and
 * web commands need their build macros; without them a message and VECER_CHYBA_VOLEB end the run.
 */
#include <clocale>
#include <iostream>
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "prepocet.h"
#include "rozpis.h"
#include "volbyvecera.h"
#ifdef VORLENTA_HISTORIE
#include "serie.h"
#endif
#ifdef VORLENTA_TISK
#include "tiskvecera.h"
#endif

namespace {

int vypisRozpis(const vorlenta::VolbyRozpisuVecera& v) {
    using namespace vorlenta;
    const VolbyRozpisu volby{v.postup, 0, false};
    // The check runs first: a non-empty text says why no schedule can be made, and rozpis() is
    // then not called.
    const std::string chyba = chybaRozpisu(v.format, v.ucastniku, v.kanalu, volby);
    if (!chyba.empty()) {
        std::cerr << chyba << '\n';
        return VECER_CHYBA_VOLEB;
    }
    std::cout << textRozpisu(rozpis(v.format, v.ucastniku, v.kanalu, volby));
    return VECER_HOTOVO;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace vorlenta;
    std::setlocale(LC_CTYPE, "");
#ifdef _WIN32
    // Lines end by LF on Windows too, so that a club's script reads the same bytes anywhere.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    std::string chyba;
    const auto volby = ctiVolbyVecera({argv + (argc > 0 ? 1 : 0), argv + argc}, chyba);
    if (!volby) {
        std::cerr << chyba << "\n\n" << NAPOVEDA_VECERA;
        return VECER_CHYBA_VOLEB;
    }
    if (volby->napoveda) {
        std::cout << NAPOVEDA_VECERA;
        return VECER_HOTOVO;
    }
    if (volby->rozpis) {
        return vypisRozpis(*volby->rozpis);
    }
    if (volby->prepocet) {
        return vypisPrepocet(*volby->prepocet, std::cout, std::cerr);
    }
    if (volby->tisk) {
#ifdef VORLENTA_TISK
        return spustTisk(*volby->tisk, std::cout, std::cerr);
#else
        std::cerr << "Tento program sestavy netiskne: byl sestaven bez Qt.\n";
        return VECER_CHYBA_VOLEB;
#endif
    }
#ifdef VORLENTA_HISTORIE
    // With the other groups ruled out above, ctiVolbyVecera has filled this one, so it can be
    // dereferenced.
    return vypisSerii(*volby->serie, std::cout, std::cerr);
#else
    std::cerr << "Tento program historii závodů nezná: byl sestaven bez SQLite.\n";
    return VECER_CHYBA_VOLEB;
#endif
}
