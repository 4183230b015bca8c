#include "aplikace.h"

int main(int argc, char* argv[]) {
    CAplikace aplikace(argc, argv);
    if (!aplikace.InitInstance()) {
        return 1;
    }
    CAplikace::exec();
    return aplikace.ExitInstance();
}
