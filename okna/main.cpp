/*
 * Turns the command line into one of three runs, writing the screen pages, checking the
 * installation or opening the program's window, and returns 2 for refused arguments and 1 when the
 * page write or the initialisation fails.
 */
#include <QTextStream>

#include "aplikace.h"
#include "kontrolainstalace.h"
#include "strankyobrazovky.h"
#include "volbyprogramu.h"

int main(int argc, char* argv[]) {
    CAplikace aplikace(argc, argv);
    QString chyba;
    auto volby = vorlenta::VolbyProgramu::zArgumentu(CAplikace::arguments(), chyba);
    if (!volby) {
        QTextStream(stderr) << chyba << '\n';
        return 2;
    }
    // Files for a static host: no window and no settings are needed for them.
    if (volby->strankyObrazovky) {
        const QString chybaZapisu = vorlenta::StrankyObrazovky::zapis(*volby->strankyObrazovky);
        QTextStream(chybaZapisu.isEmpty() ? stdout : stderr)
            << (chybaZapisu.isEmpty() ? QStringLiteral("Stránky obrazovky jsou ve složce %1.")
                                            .arg(*volby->strankyObrazovky)
                                      : chybaZapisu)
            << '\n';
        return chybaZapisu.isEmpty() ? 0 : 1;
    }
    ZavislostiOkna zavislosti;
    // Copied, not moved, because kontrolaInstalace is still read from volby after zavislosti has
    // been given away.
    zavislosti.volby = *volby;
    if (!aplikace.InitInstance(std::move(zavislosti))) {
        return 1;
    }
    // The check needs InitInstance to have succeeded; it never enters the event loop.
    if (volby->kontrolaInstalace) {
        return vorlenta::KontrolaInstalace::proved();
    }
    CAplikace::exec();
    return aplikace.ExitInstance();
}
