/*
 * Gives each numbered timer a QTimer of its own and passes its timeouts on as tik() with the
 * timer's id; an id that platneId() rejects is quietly ignored.
 */
#include "qtcasovace.h"

namespace vorlenta {

QtCasovace::QtCasovace(QObject* rodic) : QObject(rodic) {
    for (int i = 0; i < POCET; ++i) {
        QTimer& c = casovace_[static_cast<std::size_t>(i)];
        c.setTimerType(Qt::PreciseTimer);
        // A timeout signal carries no id, so each lambda keeps its own: slot 0 sends 1, the
        // reverse of the id - 1 in casovac().
        connect(&c, &QTimer::timeout, this, [this, id = i + 1] { tik(id); });
    }
}

QTimer* QtCasovace::casovac(int id) {
    if (!platneId(id)) {
        return nullptr;
    }
    return &casovace_[static_cast<std::size_t>(id - 1)];
}

const QTimer* QtCasovace::casovac(int id) const {
    return const_cast<QtCasovace*>(this)->casovac(id);
}

void QtCasovace::spust(int id, int intervalMs) {
    if (QTimer* c = casovac(id)) {
        // Starting a timer that already runs begins its wait anew with the new interval.
        c->start(intervalMs);
    }
}

void QtCasovace::zastav(int id) {
    if (QTimer* c = casovac(id)) {
        c->stop();
    }
}

bool QtCasovace::bezi(int id) const {
    const QTimer* c = casovac(id);
    return c != nullptr && c->isActive();
}

int QtCasovace::interval(int id) const {
    const QTimer* c = casovac(id);
    return c != nullptr ? c->interval() : 0;
}

}  // namespace vorlenta
