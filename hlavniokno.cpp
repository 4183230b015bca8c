#include "hlavniokno.h"

CHlavniOkno::CHlavniOkno(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("..:: Základní program modelové autodráhy Vorlenta ::.."));
}
