/*
 * Splits seeds into groups or finals and lays them out as heats. poleFinale settles how many
 * fields there are and how large, from the highest down; rozpisSkupin numbers their seeds in that
 * order, then walks the fields backwards so that the lowest runs first. Both count on postup being
 * less than k.
 */
#include "skupiny.h"

#include <algorithm>

namespace vorlenta {

namespace {

// Seeded places of g finals: every final keeps k - m for seeded entrants, the lowest all k
// unless it takes racers from a final already run.
int kapacita(int g, int k, int m, bool nejnizsiPrijima) {
    // Three finals on 4 channels with postup 2 seat 3 * 2 + 2 = 8 seeds.
    return g * (k - m) + (nejnizsiPrijima ? 0 : m);
}

}  // namespace

std::vector<PoleFinale> poleFinale(int n, int k, const VolbyRozpisu& volby) {
    if (n <= 0) {
        return {};
    }
    const int m = volby.postup;
    int g = 1;
    while (kapacita(g, k, m, volby.nejnizsiPrijima) < n) {
        ++g;
    }
    if (volby.nejvyseFinale > 0) {
        g = std::min(g, volby.nejvyseFinale);
    }
    // When nejvyseFinale cuts g, the seeds beyond the capacity get no place.
    const int jede = std::min(n, kapacita(g, k, m, volby.nejnizsiPrijima));
    const int prijimajicich = g - 1 + (volby.nejnizsiPrijima ? 1 : 0);
    // Places for those moving up count in the field sizes. For n = 7, k = 4, postup 2: g = 3 and
    // celkem = 7 + 2 * 2 = 11, so the fields are 4, 4, 3, with 2, 2, 3 of them seeded.
    const int celkem = jede + prijimajicich * m;
    std::vector<PoleFinale> pole;
    for (int i = 0; i < g; ++i) {
        const int velikost = celkem / g + (i < celkem % g ? 1 : 0);
        const int prijima = (i < g - 1 || volby.nejnizsiPrijima) ? m : 0;
        pole.push_back({velikost - prijima, prijima});
    }
    return pole;
}

Rozpis rozpisSkupin(int n, int k, const VolbyRozpisu& volby, bool finale) {
    const std::vector<PoleFinale> pole = poleFinale(n, k, volby);
    std::vector<int> prvni(pole.size(), 1);  // the first seed of each final
    for (std::size_t i = 1; i < pole.size(); ++i) {
        prvni[i] = prvni[i - 1] + pole[i - 1].nasazenych;
    }
    Rozpis rozpis;
    for (std::size_t i = pole.size(); i-- > 0;) {
        RozjizdkaRozpisu rozjizdka{finale ? static_cast<int>(i) : -1};
        int kanal = 1;
        for (int s = 0; s < pole[i].nasazenych; ++s) {
            rozjizdka.mista.push_back({kanal++, prvni[i] + s, 0});
        }
        for (int p = 1; p <= pole[i].postupujicich; ++p) {
            rozjizdka.mista.push_back({kanal++, 0, p});
        }
        rozpis.push_back(std::move(rozjizdka));
    }
    return rozpis;
}

}  // namespace vorlenta
