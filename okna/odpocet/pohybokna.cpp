#include "pohybokna.h"

#include <algorithm>

namespace {

int vpravo(const QRect& r) {
    return r.x() + r.width();
}

int dole(const QRect& r) {
    return r.y() + r.height();
}

}  // namespace

QRect posunDolu(const QRect& okno, QSize obrazovka) {
    return okno.translated(0, obrazovka.height() / 300);
}

bool konecPosunu(const QRect& okno, QSize obrazovka) {
    return obrazovka.height() - dole(okno) < 70 || jeMinimalizovane(okno);
}

// Width and height grow by twice the step unless the screen's right or bottom edge stops them,
// so the last steps land exactly on the screen.
QRect rustOkna(const QRect& okno, QSize obrazovka) {
    const int sw = obrazovka.width();
    const int sh = obrazovka.height();
    const int d = std::max(sw, sh) / 200;
    const int vlevo = std::max(okno.x() - d, 0);
    const int nahore = std::max(okno.y() - d, 0);
    int sirka = okno.width() + 2 * d;
    if (vlevo + sirka > sw) {
        sirka = sw - vlevo;
    }
    int vyska = okno.height() + 2 * d;
    if (nahore + vyska > sh) {
        vyska = sh - nahore;
    }
    return {vlevo, nahore, sirka, vyska};
}

bool naCeleObrazovce(const QRect& okno, QSize obrazovka) {
    return okno.x() == 0 && okno.y() == 0 && vpravo(okno) == obrazovka.width() &&
           dole(okno) == obrazovka.height();
}

bool jeMinimalizovane(const QRect& okno) {
    return okno.x() < 0 && okno.y() < 0 && vpravo(okno) < 0 && dole(okno) < 0;
}
