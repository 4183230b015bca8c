#include "casovace.h"

namespace vorlenta {

Casovace::Casovace(std::function<void(int id)> obsluha, QObject* rodic)
    : QObject(rodic), obsluha_(std::move(obsluha)) {
    for (int i = 0; i < POCET; ++i) {
        QTimer& c = casovace_[static_cast<std::size_t>(i)];
        c.setTimerType(Qt::PreciseTimer);
        connect(&c, &QTimer::timeout, this, [this, id = i + 1] { obsluha_(id); });
    }
}

QTimer* Casovace::casovac(int id) {
    if (id < 1 || id > POCET) {
        return nullptr;
    }
    return &casovace_[static_cast<std::size_t>(id - 1)];
}

const QTimer* Casovace::casovac(int id) const {
    return const_cast<Casovace*>(this)->casovac(id);
}

void Casovace::spust(int id, int intervalMs) {
    if (QTimer* c = casovac(id)) {
        c->start(intervalMs);
    }
}

void Casovace::zastav(int id) {
    if (QTimer* c = casovac(id)) {
        c->stop();
    }
}

bool Casovace::bezi(int id) const {
    const QTimer* c = casovac(id);
    return c != nullptr && c->isActive();
}

int Casovace::interval(int id) const {
    const QTimer* c = casovac(id);
    return c != nullptr ? c->interval() : 0;
}

}  // namespace vorlenta
