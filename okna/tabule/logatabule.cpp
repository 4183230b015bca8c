/*
 * Decides which racers have a usable logo and whether the name cells show names or logos at the
 * moment. The first tick after construction or novyZavod reads and checks the files; each later
 * tick only flips the phase. Status, picture and rectangle are indexed by the same row number, so
 * ukazLogo can judge a row from them.
 */
#include "logatabule.h"

#include "nastaveni.h"
#include "rozlozenitabule.h"
#include "velikostobrazku.h"

namespace vorlenta {

QString LogaTabule::zkontroluj(const QString& cesta, const Obdelnik& bunka, QImage& obrazek) {
    obrazek = QImage();
    if (cesta.isEmpty()) {
        return QStringLiteral("logo není nastaveno");
    }
    const QSize velikost = velikostBitmapy(cesta);
    if (!velikost.isValid()) {
        return QStringLiteral("chyba při otevírání souboru");
    }
    const int w = velikost.width();
    const int h = velikost.height();
    // One pixel must stay free on each side, so a 150 x 100 logo needs a cell of at least 152 x
    // 102. The all-zero cell of a hidden row refuses any picture.
    if (w > NEJSIRSI || h > NEJVYSSI || w + 2 > bunka.sirka() || h + 2 > bunka.vyska()) {
        return QStringLiteral("!velikost: %1x%2px").arg(w).arg(h);
    }
    obrazek = nactiBitmapu(cesta);
    if (obrazek.isNull()) {
        return QStringLiteral("chyba při otevírání souboru");
    }
    return {};
}

void LogaTabule::tik(const Nastaveni& nastaveni, const std::array<Obdelnik, 8>& bunkyJmen) {
    switch (faze_) {
        case Faze::nenactena:
            for (int r = 0; r < 8; ++r) {
                const QString cesta = QString::fromStdString(nastaveni.logo(r));
                stav_[i(r)] = zkontroluj(cesta, bunkyJmen[i(r)], obrazky_[i(r)]);
                const QSize s = obrazky_[i(r)].size();
                oblast_[i(r)] = oblastLoga(bunkyJmen[i(r)], s.width(), s.height());
            }
            faze_ = Faze::jmena;
            break;
        case Faze::jmena:
            faze_ = Faze::loga;
            break;
        case Faze::loga:
            faze_ = Faze::jmena;
            break;
    }
}

void LogaTabule::novyZavod() {
    faze_ = Faze::nenactena;
    stav_.fill({});
    obrazky_.fill({});
}

bool LogaTabule::ukazLogo(int radek) const {
    // An empty status is also what novyZavod leaves behind, so a loaded picture is required too.
    return faze_ == Faze::loga && stav_[i(radek)].isEmpty() && !obrazky_[i(radek)].isNull();
}

}  // namespace vorlenta
