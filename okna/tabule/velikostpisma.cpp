/*
 * Picks the largest of twenty font sizes at which a text fits a box. The call operator answers
 * from remembered results or measures from the largest size down; measuring and the font getters
 * share one table of fonts, filled on first use.
 */
#include "velikostpisma.h"

#include "pismotabule.h"

namespace vorlenta {

VelikostPisma::Pismo& VelikostPisma::ziskej(int velikost, bool tucne) {
    // Inverse of velikost(i): 665 gives 1, so slots 2 and 3 hold its normal and bold fonts.
    // NEVEJDE_SE (0) would give slot 40, past the end, so it must not reach here.
    const int i = (700 - velikost) / 35;
    auto& misto = pisma_[static_cast<std::size_t>(2 * i + (tucne ? 1 : 0))];
    if (!misto) {
        // Whole pixels: 665 becomes a cell height of 66.
        const QFont f = PismoTabule::podleVyskyBunky(velikost / 10, tucne);
        misto.emplace(Pismo{f, QFontMetrics(f)});
    }
    return *misto;
}

const QFont& VelikostPisma::pismo(int velikost, bool tucne) {
    return ziskej(velikost, tucne).font;
}

const QFontMetrics& VelikostPisma::metriky(int velikost, bool tucne) {
    return ziskej(velikost, tucne).metriky;
}

int VelikostPisma::operator()(const QString& text, int sirka, int vyska, bool tucne) {
    const Klic klic{text, sirka, vyska, tucne};
    if (const auto nalezeno = vysledky_.constFind(klic); nalezeno != vysledky_.cend()) {
        return *nalezeno;
    }
    int vysledek = NEVEJDE_SE;
    for (int i = 0; i < POCET_VELIKOSTI; ++i) {
        const QFontMetrics& m = metriky(velikost(i), tucne);
        if (m.horizontalAdvance(text) <= sirka - 10 && m.height() <= vyska - 10) {
            vysledek = velikost(i);
            break;
        }
    }
    if (vysledky_.size() >= NEJVIC_ULOZENYCH) {
        vysledky_.clear();  // lap times change all race long; keep the memory bounded
    }
    vysledky_.insert(klic, vysledek);
    return vysledek;
}

}  // namespace vorlenta
