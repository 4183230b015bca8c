/*
 * Keeps a running flag and an interval for each timer and passes a tick on only when the test asks
 * and the timer runs. Ids start at 1, so timer 1 is slot 0. An id refused by platneId changes
 * nothing and reads as stopped with interval 0.
 */
#include "testovacicasovace.h"

namespace vorlenta {

void TestovaciCasovace::spust(int id, int intervalMs) {
    if (platneId(id)) {
        stavy_[static_cast<std::size_t>(id - 1)] = {true, intervalMs};
    }
}

void TestovaciCasovace::zastav(int id) {
    if (platneId(id)) {
        // The interval stays readable after the stop.
        stavy_[static_cast<std::size_t>(id - 1)].bezi = false;
    }
}

bool TestovaciCasovace::bezi(int id) const {
    return platneId(id) && stavy_[static_cast<std::size_t>(id - 1)].bezi;
}

int TestovaciCasovace::interval(int id) const {
    return platneId(id) ? stavy_[static_cast<std::size_t>(id - 1)].interval : 0;
}

bool TestovaciCasovace::tikni(int id) {
    if (!bezi(id)) {
        return false;
    }
    tik(id);
    return true;
}

int TestovaciCasovace::tikni(int id, int pocet) {
    int vystreleno = 0;
    // The running state is checked before each tick, so a timer stopped during the third of 10
    // ticks gives 3.
    while (vystreleno < pocet && tikni(id)) {
        ++vystreleno;
    }
    return vystreleno;
}

}  // namespace vorlenta
