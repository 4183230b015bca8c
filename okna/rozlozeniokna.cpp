/*
 * Computes the start-up window's rectangles from edges, with integer halves.
 */
#include "rozlozeniokna.h"

namespace {

QRect zOkraju(int vlevo, int nahore, int vpravo, int dole) {
    return {vlevo, nahore, vpravo - vlevo, dole - nahore};
}

}  // namespace

QRect obdelnikUvodnihoOkna(QSize obrazovka) {
    // A 1920 x 1080 screen gives the edges 770, 410, 1150 and 670.
    const int w = obrazovka.width() / 2;
    const int h = obrazovka.height() / 2;
    return zOkraju(w - 190, h - 130, w + 190, h + 130);
}

QRect obdelnikUvodnihoObrazku(QSize klient) {
    const int stredX = klient.width() / 2;
    // The status line's height is left out: a client height of 260 puts the picture at 37 to 207.
    const int stredY = (klient.height() - 15) / 2;
    return zOkraju(stredX - 175, stredY - 85, stredX + 175, stredY + 85);
}

QRect obdelnikStavovehoRadku(QSize klient) {
    return zOkraju(0, klient.height() - 16, klient.width(), klient.height());
}
