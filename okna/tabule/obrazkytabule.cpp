/*
 * Loads the board's compiled-in pictures and turns cell texts into picture numbers. The first
 * bitmapa call loads the whole range into a static array, so the GUI application must exist by
 * then. Later calls only index that array.
 */
#include "obrazkytabule.h"

#include <array>

#include "prevody.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, hence this function outside vorlenta.
static void nactiZdrojeTabule() {
    Q_INIT_RESOURCE(tabule);
}

namespace vorlenta {
namespace {

constexpr int PRVNI = 115;
constexpr int POSLEDNI = 133;

int vRozsahu(int id, int od, int po) {
    return id >= od && id <= po ? id : ObrazkyTabule::BEZ_OBRAZKU;
}

}  // namespace

const QPixmap& ObrazkyTabule::bitmapa(int id) {
    static const std::array<QPixmap, POSLEDNI - PRVNI + 1> obrazky = [] {
        nactiZdrojeTabule();
        std::array<QPixmap, POSLEDNI - PRVNI + 1> nactene;
        for (int i = PRVNI; i <= POSLEDNI; ++i) {
            nactene[static_cast<std::size_t>(i - PRVNI)] =
                QPixmap(QStringLiteral(":/bitmapy/%1.bmp").arg(i));
        }
        return nactene;
    }();
    static const QPixmap zadny;
    if (id < PRVNI || id > POSLEDNI) {
        return zadny;
    }
    return obrazky[static_cast<std::size_t>(id - PRVNI)];
}

int ObrazkyTabule::idNadrze(const std::string& bunka) {
    // "5" gives 127, while "10" gives 132, a button's picture, and so becomes BEZ_OBRAZKU.
    return vRozsahu(TextNaCislo(bunka) + 122, 122, 131);
}

int ObrazkyTabule::idPraporu(const std::string& bunka) {
    return vRozsahu(TextNaCislo(bunka) + 115, 115, 122);
}

}  // namespace vorlenta
