#pragma once

#include <QRect>
#include <QSize>
#include <array>

// Where the five start lights and their frames go on a screen of a given size. Rectangles
// follow the old convention of left, top, right and bottom with right and bottom outside: a
// QRect built from them keeps its width, so right = x() + width().

inline constexpr int POCET_SVETEL = 5;

struct GeometrieSvetel {
    int prumer = 0;                          // of one light
    int mezera = 0;                          // between lights, and before the first
    int vrsek = 0;                           // the lights' top edge
    int okraj = 0;                           // of the inner frame around the lights
    int vnejsiOkraj = 0;                     // of the outer frame around the lights
    QRect ramec;                             // the outer frame, grey
    QRect vnitrniRamec;                      // the inner frame, black
    std::array<QRect, POCET_SVETEL> svetla;  // bounding boxes, left to right
    QRect okno;                              // the countdown window: the outer frame and 10 pixels
};

// All in screen coordinates of a screen whose top left corner is (0, 0).
GeometrieSvetel geometrieSvetel(QSize obrazovka);

// A screen rectangle as the countdown window draws it in its client area, given the window's
// screen rectangle and the client area's size.
QRect doKlientu(const QRect& naObrazovce, const QRect& okno, QSize klient);

// Light j (0..4) is bright from counter (j + 1) x 10 on, so one more light each second.
bool svetloJasne(int j, int pocitadlo);

// A rectangle from its four edges, right and bottom outside.
QRect obdelnikZOkraju(int vlevo, int nahore, int vpravo, int dole);
