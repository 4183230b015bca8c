/*
 * Serves a phrase from memory as a read-only sequential device, with precteno_ as the single read
 * position in bytes.
 */
#include "zdrojvzorku.h"

#include <algorithm>
#include <cstring>

namespace vorlenta {

ZdrojVzorku::ZdrojVzorku(Vzorky vzorky, QObject* rodic)
    : QIODevice(rodic), vzorky_(std::move(vzorky)) {
    open(QIODevice::ReadOnly);
}

qint64 ZdrojVzorku::bytesAvailable() const {
    const auto celkem = static_cast<qint64>(vzorky_.size() * sizeof(std::int16_t));
    // The base class counts bytes it has already pulled into its own buffer but not handed out;
    // precteno_ is past them, so they are added back.
    return celkem - precteno_ + QIODevice::bytesAvailable();
}

bool ZdrojVzorku::atEnd() const {
    return bytesAvailable() == 0;
}

qint64 ZdrojVzorku::readData(char* data, qint64 maxSize) {
    const auto celkem = static_cast<qint64>(vzorky_.size() * sizeof(std::int16_t));
    const qint64 pocet = std::min(maxSize, celkem - precteno_);
    if (pocet <= 0) {
        return 0;
    }
    std::memcpy(data, reinterpret_cast<const char*>(vzorky_.data()) + precteno_,
                static_cast<std::size_t>(pocet));
    // Tested before the position moves, so the signal comes once; an empty phrase never sends it.
    const bool prvni = precteno_ == 0;
    precteno_ += pocet;
    if (prvni) {
        emit prvniVzorek();
    }
    return pocet;
}

qint64 ZdrojVzorku::writeData(const char*, qint64) {
    return -1;
}

}  // namespace vorlenta
