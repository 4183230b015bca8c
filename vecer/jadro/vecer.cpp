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
    return static_cast<std::size_t>(nasazeni - 1);
}

}  // namespace vorlenta
