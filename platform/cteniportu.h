#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>

namespace vorlenta {

class Casovace;
class SeriovyPort;

// One poll of the track unit without holding up the window: it collects the first DELKA_CTENI
// bytes that arrived since the previous purge, or what came before its read limit (timer 9,
// INTERVAL_LIMITU_CTENI ms), purges the rest and hands the block on. A poll is busy from its
// start until the receiver of its block returns, so message boxes opened there never let a
// second poll begin.
class CteniPortu : public QObject {
    Q_OBJECT
  public:
    static constexpr qint64 DELKA_CTENI = 636;

    using Prijemce = std::function<void(const QByteArray& blok)>;

    // Takes the ticks of the read limit's timer for as long as it lives.
    CteniPortu(SeriovyPort& port, Casovace& casovace, QObject* rodic = nullptr);
    ~CteniPortu() override;
    CteniPortu(const CteniPortu&) = delete;
    CteniPortu& operator=(const CteniPortu&) = delete;

    // Begins a poll; false (and nothing happens) while another poll is busy.
    bool zacni(Prijemce prijemce);
    bool bezi() const { return bezi_; }

  private:
    void priDatech();
    void dokonci();

    SeriovyPort& port_;
    Casovace& casovace_;
    Prijemce prijemce_;
    bool bezi_ = false;
    bool ceka_ = false;
};

}  // namespace vorlenta
