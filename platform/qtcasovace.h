/*
 * Real-time timers held by value, so they stop and disappear together with this object.
 */
#pragma once

#include <QObject>
#include <QTimer>
#include <array>

#include "casovace.h"

namespace vorlenta {

// The numbered timers on QTimers of real time.
class QtCasovace : public QObject, public Casovace {
    Q_OBJECT
  public:
    explicit QtCasovace(QObject* rodic = nullptr);

    void spust(int id, int intervalMs) override;
    void zastav(int id) override;
    bool bezi(int id) const override;
    int interval(int id) const override;

  private:
    // Null for an id that platneId() rejects, so a caller must test the result before using it.
    QTimer* casovac(int id);
    const QTimer* casovac(int id) const;

    std::array<QTimer, POCET> casovace_;
};

}  // namespace vorlenta
