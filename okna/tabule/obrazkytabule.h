#pragma once

#include <QPixmap>
#include <string>

namespace vorlenta {

// The board's compiled-in pictures by their resource numbers: flags 115..122, tank gauges
// 123..131 and the action buttons' 132 and 133.
class ObrazkyTabule {
  public:
    static constexpr int BEZ_OBRAZKU = 0;

    // The picture of a number; a null pixmap for a number the program has no picture for.
    static const QPixmap& bitmapa(int id);
    // The gauge of a tank cell "1".."9" and the flag of a flag code "0".."7"; BEZ_OBRAZKU for
    // any other text.
    static int idNadrze(const std::string& bunka);
    static int idPraporu(const std::string& bunka);
};

}  // namespace vorlenta
