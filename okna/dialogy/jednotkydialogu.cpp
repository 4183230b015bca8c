/*
 * Converts a rectangle from dialog units to pixels by scaling and rounding its four edges.
 */
#include "jednotkydialogu.h"

#include <cmath>

namespace vorlenta {

namespace {

constexpr double kPixeluVodorovne = 1.5;
constexpr double kPixeluSvisle = 1.625;

int naPixely(int jednotky, double meritko) {
    return static_cast<int>(std::lround(jednotky * meritko));
}

}  // namespace

QRect dialogoveJednotkyNaPixely(const QRect& jednotky) {
    const int vlevo = naPixely(jednotky.x(), kPixeluVodorovne);
    const int nahore = naPixely(jednotky.y(), kPixeluSvisle);
    // For x 1 and width 1 the edges are 2 and 3, so the width is 1 pixel; rounding 1.5 by itself
    // would give 2.
    const int vpravo = naPixely(jednotky.x() + jednotky.width(), kPixeluVodorovne);
    const int dole = naPixely(jednotky.y() + jednotky.height(), kPixeluSvisle);
    return {vlevo, nahore, vpravo - vlevo, dole - nahore};
}

}  // namespace vorlenta
