#include "aplikace.h"
#include "kontrolainstalace.h"

int main(int argc, char* argv[]) {
    CAplikace aplikace(argc, argv);
    if (!aplikace.InitInstance()) {
        return 1;
    }
    if (vorlenta::KontrolaInstalace::pozadovana()) {
        return vorlenta::KontrolaInstalace::proved();
    }
    CAplikace::exec();
    return aplikace.ExitInstance();
}
