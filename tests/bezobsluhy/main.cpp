// The program as the long-race run drives it (scripts/vytrvalost.sh): the real main window on
// the real serial line and timers, but every question answered Yes, every box written to
// standard error, and "Start závodu ..." chosen as soon as the window is up. Never installed.
//
//   vorlenta-bezobsluhy [--rychle-cteni] [--drzet-okna SEKUND]
//
// --rychle-cteni reads the line as the bytes arrive; --drzet-okna holds every box open for the
// given seconds before it is answered, as an operator who walks over to it.
#include <QAction>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "aplikace.h"
#include "automatickeodpovedi.h"
#include "hlavniokno.h"
#include "prikazy.h"

int main(int argc, char* argv[]) {
    CAplikace aplikace(argc, argv);
    // The remembered settings file and the race logs are found where the program keeps them.
    CAplikace::setApplicationName(QStringLiteral("vorlenta"));
    ZavislostiOkna zavislosti;
    int drzetMs = 0;
    const QStringList argumenty = CAplikace::arguments();
    for (qsizetype i = 1; i < argumenty.size(); ++i) {
        bool cislo = false;
        if (argumenty[i] == QStringLiteral("--rychle-cteni")) {
            zavislosti.volby.rychleCteni = true;
            continue;
        }
        if (argumenty[i] == QStringLiteral("--drzet-okna") && i + 1 < argumenty.size()) {
            drzetMs = static_cast<int>(argumenty[++i].toDouble(&cislo) * 1000);
        }
        if (!cislo || drzetMs < 0) {
            std::fprintf(stderr,
                         "Použití: vorlenta-bezobsluhy [--rychle-cteni] [--drzet-okna SEKUND]\n");
            return 2;
        }
    }
    zavislosti.dialogy = std::make_unique<vorlenta::AutomatickeOdpovedi>(true, drzetMs);
    if (!aplikace.InitInstance(std::move(zavislosti))) {
        return 1;
    }
    QTimer::singleShot(0, &aplikace, [&aplikace] {
        if (CHlavniOkno* okno = aplikace.hlavniOkno()) {
            okno->nabidka().akce(PRIKAZ_START_ZAVODU)->trigger();
        }
    });
    CAplikace::exec();
    return aplikace.ExitInstance();
}
