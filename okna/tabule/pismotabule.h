#pragma once

#include <QFont>
#include <QString>

namespace vorlenta {

// The board's serif face and the two ways its sizes are asked for.
class PismoTabule {
  public:
    // "Times New Roman" where installed, else Liberation Serif, which has the same metrics.
    static QString rodina();
    // A font whose cell (ascent + descent) is the given height in pixels: the board asks for
    // fonts by cell height, not by em size, so a 70-pixel text is 70 pixels from top to bottom.
    static QFont podleVyskyBunky(int vyskaBunky, bool tucne);
    // A font of the given points on a 96 dpi screen (the headers, units and logo status).
    static QFont vBodech(int body);
};

}  // namespace vorlenta
