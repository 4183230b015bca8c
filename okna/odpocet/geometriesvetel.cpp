/*
 * Turns a screen size into pixel rectangles for the lights, their frames and the countdown window,
 * and converts such rectangles to the window's client area. geometrieSvetel derives each value
 * from earlier ones, so its order matters: diameter, then gap and top edge, then margins, then
 * rectangles. Nothing is stored, so equal sizes give equal layouts.
 */
#include "geometriesvetel.h"

QRect obdelnikZOkraju(int vlevo, int nahore, int vpravo, int dole) {
    return {vlevo, nahore, vpravo - vlevo, dole - nahore};
}

// The lights fill nine tenths of the width left after the margins, but leave 470 pixels of
// height for the rest of the screen; "/" truncates, as the numbers users know were made so.
GeometrieSvetel geometrieSvetel(QSize obrazovka) {
    const int sw = obrazovka.width();
    const int sh = obrazovka.height();
    GeometrieSvetel g;
    // On 1920 x 1080, (1920 - 140) / 5 = 356 and nine tenths truncate to 320, under the height
    // limit of 610; the gap becomes 53 and the top edge 225.
    const int a = static_cast<int>(((sw - 140) / 5) * 0.9);
    g.prumer = a < sh - 470 ? a : sh - 470;
    g.mezera = (sw - POCET_SVETEL * g.prumer) / 6;
    g.vrsek = (sh - g.prumer - 310) / 2;
    g.okraj = static_cast<int>(((g.mezera + g.vrsek) / 2) * 0.1);
    g.vnejsiOkraj = static_cast<int>(g.okraj * 1.5);
    const int konec = POCET_SVETEL * (g.mezera + g.prumer);
    const int m = g.vnejsiOkraj;
    const int r = g.okraj;
    g.ramec = obdelnikZOkraju(g.mezera - m, g.vrsek - m, konec + m, g.vrsek + g.prumer + m);
    g.vnitrniRamec = obdelnikZOkraju(g.mezera - r, g.vrsek - r, konec + r, g.vrsek + g.prumer + r);
    for (int j = 0; j < POCET_SVETEL; ++j) {
        g.svetla[static_cast<std::size_t>(j)] =
            obdelnikZOkraju(g.mezera + j * (g.mezera + g.prumer), g.vrsek,
                            (j + 1) * (g.mezera + g.prumer), g.vrsek + g.prumer);
    }
    g.okno = g.ramec.adjusted(-10, -10, 10, 10);
    return g;
}

// Left and top keep their distance from the window's left and top edges, right and bottom from its
// right and bottom edges, so a client area smaller than the window shrinks the rectangle.
QRect doKlientu(const QRect& naObrazovce, const QRect& okno, QSize klient) {
    const int vpravo = naObrazovce.x() + naObrazovce.width();
    const int dole = naObrazovce.y() + naObrazovce.height();
    const int vpravoOkna = okno.x() + okno.width();
    const int doleOkna = okno.y() + okno.height();
    return obdelnikZOkraju(naObrazovce.x() - okno.x(), naObrazovce.y() - okno.y(),
                           klient.width() - (vpravoOkna - vpravo),
                           klient.height() - (doleOkna - dole));
}

bool svetloJasne(int j, int pocitadlo) {
    return (j + 1) * 10 <= pocitadlo;
}
