#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>

namespace vorlenta {

// The window's numbered timers 1..8, each a repeating timer that can be started again with a
// new interval, and one handler that receives the number of every tick.
class Casovace : public QObject {
    Q_OBJECT
  public:
    static constexpr int POCET = 8;

    explicit Casovace(std::function<void(int id)> obsluha, QObject* rodic = nullptr);

    // Starts or restarts timer id (1..8); other ids are ignored.
    void spust(int id, int intervalMs);
    void zastav(int id);
    bool bezi(int id) const;
    int interval(int id) const;

  private:
    QTimer* casovac(int id);
    const QTimer* casovac(int id) const;

    std::array<QTimer, POCET> casovace_;
    std::function<void(int)> obsluha_;
};

}  // namespace vorlenta
