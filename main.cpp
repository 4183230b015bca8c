/*
 * Starts Qt, shows the main window and runs the event loop.
 */
#include <QApplication>

#include "hlavniokno.h"

int main(int argc, char* argv[]) {
    QApplication aplikace(argc, argv);
    CHlavniOkno okno;
    okno.show();
    return QApplication::exec();
}
