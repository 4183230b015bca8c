/*
 * Reads a QElapsedTimer started in the constructor, since an unstarted one has no meaningful
 * elapsed().
 */
#include "hodinyprogramu.h"

namespace vorlenta {

HodinyProgramu::HodinyProgramu() {
    start_.start();
}

std::int64_t HodinyProgramu::ted() const {
    return start_.elapsed();
}

}  // namespace vorlenta
