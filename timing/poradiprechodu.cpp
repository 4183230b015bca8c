#include "poradiprechodu.h"

#include <array>
#include <cstddef>

namespace vorlenta {

namespace {

bool driv(const Prechod& a, const Prechod& b) {
    if (a.zaznam.CasPruchodu != b.zaznam.CasPruchodu) {
        return a.zaznam.CasPruchodu < b.zaznam.CasPruchodu;
    }
    return a.kanal < b.kanal;
}

}  // namespace

std::vector<Prechod> seradPrechody(const std::vector<Prechod>& prechody) {
    // A merge of the channels' own sequences: each step takes the earliest of the crossings
    // that come first in their channel. A block holds at most 34 records, so the quadratic
    // search costs less than any index structure would.
    std::vector<Prechod> serazene;
    serazene.reserve(prechody.size());
    std::vector<bool> hotovo(prechody.size(), false);
    while (serazene.size() < prechody.size()) {
        std::array<bool, POCET_KANALU + 1> kanalVidet{};
        std::size_t nejdriv = prechody.size();
        for (std::size_t i = 0; i < prechody.size(); ++i) {
            if (hotovo[i]) {
                continue;
            }
            auto& videt = kanalVidet[static_cast<std::size_t>(prechody[i].kanal)];
            if (!videt && (nejdriv == prechody.size() || driv(prechody[i], prechody[nejdriv]))) {
                nejdriv = i;
            }
            videt = true;
        }
        hotovo[nejdriv] = true;
        serazene.push_back(prechody[nejdriv]);
    }
    return serazene;
}

}  // namespace vorlenta
