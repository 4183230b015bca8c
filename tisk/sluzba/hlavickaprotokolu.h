#pragma once

#include <QImage>
#include <QString>

namespace vorlenta {

// What every page of a report carries at its top: the club's name and logo, as the club set
// them in "Další možnosti ..." → "Tisk a web". Both may be empty.
struct HlavickaProtokolu {
    QString klub{};
    QImage logo{};
};

}  // namespace vorlenta
