/*
 * Merges the crossings of several cars into one stream: pristi() and posun() both pick the car
 * through prvni(), so posun() advances the very car whose crossing was just shown.
 */
#include "simulovanaauta.h"

namespace vorlenta::simulator {

SimulovanaAuta::SimulovanaAuta(const ParametryAut& parametry, std::int64_t pocatekHodin) {
    for (int kanal = 1; kanal <= parametry.pocetAut; ++kanal) {
        auta_.emplace_back(kanal, parametry, pocatekHodin);
    }
}

std::optional<Pruchod> SimulovanaAuta::pristi() const {
    if (auta_.empty()) {
        return std::nullopt;
    }
    return auta_[prvni()].pristi();
}

void SimulovanaAuta::posun() {
    if (!auta_.empty()) {
        auta_[prvni()].posun();
    }
}

int SimulovanaAuta::vychoziNadrz(int kanal) const {
    return kanal >= 1 && static_cast<std::size_t>(kanal) <= auta_.size() ? PLNA_NADRZ : 0;
}

std::size_t SimulovanaAuta::prvni() const {
    std::size_t nejdrive = 0;
    for (std::size_t i = 1; i < auta_.size(); ++i) {
        // The strict "<" keeps the lower index on a tie: times 5200, 4100, 4100 give index 1,
        // which is channel 2.
        if (auta_[i].pristi().cas < auta_[nejdrive].pristi().cas) {
            nejdrive = i;
        }
    }
    return nejdrive;
}

}  // namespace vorlenta::simulator
