// The program as the long-race run drives it (scripts/vytrvalost.sh): the real main window on
// the real serial line and timers, but every question answered Yes, every box written to
// standard error, and "Start závodu ..." chosen as soon as the window is up. Never installed.
#include <QAction>
#include <QTimer>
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
    zavislosti.dialogy = std::make_unique<vorlenta::AutomatickeOdpovedi>(true);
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
