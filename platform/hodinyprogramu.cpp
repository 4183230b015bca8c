#include "hodiny.h"

#include <QElapsedTimer>

namespace vorlenta {

std::int64_t hodinyProgramu() {
    static const QElapsedTimer start = [] {
        QElapsedTimer casovac;
        casovac.start();
        return casovac;
    }();
    return start.elapsed();
}

}  // namespace vorlenta
