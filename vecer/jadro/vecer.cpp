/*
 * Answers questions about an evening without changing it. The pointer from ucastnik leads into the
 * evening's own list, so it holds only as long as that list is not changed.
 */
#include "vecer.h"

namespace vorlenta {

std::string_view kodVysledku(VysledekVecera vysledek) {
    return vysledek == VysledekVecera::soucetBodu ? "soucet_bodu" : "posledni_runda";
}

std::optional<std::size_t> rundaNasazeni(const Vecer& vecer, std::size_t r) {
    const int nasazeni = vecer.rundy[r].nasazeni;
    if (nasazeni < 0) {
        return r == 0 ? std::nullopt : std::optional(r - 1);
    }
    if (nasazeni == 0) {
        return std::nullopt;
    }
    // The file counts rounds from 1: nasazeni 3 gives index 2.
    return static_cast<std::size_t>(nasazeni - 1);
}

std::vector<std::vector<VysledekRozjizdky>> odjeteRund(const Vecer& vecer) {
    std::vector<std::vector<VysledekRozjizdky>> rundy(vecer.rundy.size());
    for (const OdjetaRozjizdka& o : vecer.odjete) {
        // A heat whose round is not in the program is left out, as there is no list to put it in.
        if (o.runda < rundy.size()) {
            rundy[o.runda].push_back(o.vysledek);
        }
    }
    return rundy;
}

const Ucastnik* ucastnik(const Vecer& vecer, std::int64_t id) {
    for (const Ucastnik& u : vecer.ucastnici) {
        if (u.id == id) {
            return &u;
        }
    }
    return nullptr;
}

}  // namespace vorlenta
