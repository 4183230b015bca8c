/*
 * Turns ranked names into diploma pages for the first three places, and takes such names from a
 * race's results.
 */
#include "diplomy.h"

#include "textyprotokolu.h"

namespace vorlenta {

std::vector<Diplom> diplomy(const std::vector<Umisteni>& umisteni, const std::string& udalost,
                            const std::string& datum, const TextyDiplomu& texty) {
    std::vector<Diplom> vysledek;
    for (const Umisteni& u : umisteni) {
        // Callers may pass a whole ranking: places past third, and a place of 0, get no page.
        if (u.poradi < 1 || u.poradi > 3) {
            continue;
        }
        vysledek.push_back({texty.nadpis, std::to_string(u.poradi) + ". místo", u.jmeno, texty.uvod,
                            udalost, denCesky(datum), texty.podpis});
    }
    return vysledek;
}

std::vector<Umisteni> stupneZavodu(const DetailZavodu& zavod) {
    std::vector<Umisteni> stupne;
    for (const VysledekZavodnika& v : zavod.vysledky) {
        // Places past third stay in, since diplomy drops them.
        if (v.poradi && !v.diskvalifikovan) {
            stupne.push_back({*v.poradi, v.jmeno});
        }
    }
    return stupne;
}

}  // namespace vorlenta
