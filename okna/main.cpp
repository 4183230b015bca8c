/*
 * Parses the command line, starts the application and maps failures to exit codes: 2 for refused
 * arguments, 1 for a failed start.
 */
#include <QTextStream>

#include "aplikace.h"
#include "kontrolainstalace.h"
#include "volbyprogramu.h"

int main(int argc, char* argv[]) {
    CAplikace aplikace(argc, argv);
    QString chyba;
    auto volby = vorlenta::VolbyProgramu::zArgumentu(CAplikace::arguments(), chyba);
    if (!volby) {
        QTextStream(stderr) << chyba << '\n';
        return 2;
    }
    ZavislostiOkna zavislosti;
    zavislosti.volby = *volby;
    if (!aplikace.InitInstance(std::move(zavislosti))) {
        return 1;
    }
    // The check runs after InitInstance and returns without entering the event loop.
    if (volby->kontrolaInstalace) {
        return vorlenta::KontrolaInstalace::proved();
    }
    CAplikace::exec();
    return aplikace.ExitInstance();
}
