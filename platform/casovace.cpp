#include "casovace.h"

namespace vorlenta {

void Casovace::obsluhuj(int id, Obsluha obsluha) {
    if (platneId(id)) {
        obsluhy_[static_cast<std::size_t>(id - 1)] = std::move(obsluha);
    }
}

// A copy runs: the handler may replace itself while it runs.
void Casovace::tik(int id) {
    if (!platneId(id)) {
        return;
    }
    const Obsluha obsluha = obsluhy_[static_cast<std::size_t>(id - 1)];
    if (obsluha) {
        obsluha();
    }
}

}  // namespace vorlenta
