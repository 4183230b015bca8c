/*
 * Works out the silence after a piece from its closing punctuation, and joins the pieces with
 * single spaces into the written phrase.
 */
#include "fraze.h"

namespace vorlenta {

namespace {

constexpr int PAUZA_MEZI_SLOVY = 40;
constexpr int PAUZA_PO_CARCE = 180;

}  // namespace

int CastFraze::pauzaPo() const {
    if (text.empty()) {
        return 0;
    }
    // The last byte decides: "v cíli," is followed by 180 ms, "Vede" by 40.
    switch (text.back()) {
        case ',':
        case ':':
            return PAUZA_PO_CARCE;
        case '.':
        case '!':
            return 0;
        default:
            return PAUZA_MEZI_SLOVY;
    }
}

std::string Fraze::text() const {
    std::string vysledek;
    for (const CastFraze& cast : casti) {
        if (!vysledek.empty()) {
            vysledek += ' ';
        }
        vysledek += cast.text;
    }
    return vysledek;
}

}  // namespace vorlenta
