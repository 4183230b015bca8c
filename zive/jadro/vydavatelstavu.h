#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "stavjson.h"
#include "vydani.h"

namespace vorlenta {

// Between the race and the clients of the live results. The race thread hands over each
// snapshot and goes on at once; a thread of its own turns them into what clients are served,
// once for all of them, and tells of each change. A lap or any other report of the feed goes
// out at once; a change of the race clock alone (its tick) at most once per `rozestup`, merged
// with what follows it within that time. A client always gets the newest state: one that falls
// behind skips states rather than piling them up.
class VydavatelStavu {
  public:
    using Odber = std::function<void(const VydaniPtr&)>;

    explicit VydavatelStavu(std::chrono::milliseconds rozestup);
    ~VydavatelStavu();
    VydavatelStavu(const VydavatelStavu&) = delete;
    VydavatelStavu& operator=(const VydavatelStavu&) = delete;

    // From the race thread, for every snapshot of the feed in order: takes no more than a lock.
    void pridej(SnimekPtr snimek);

    // Called on the publishing thread with every state whose `zmena` is new, as soon as it is
    // made: it should only hand the state on (to a server's own thread). An empty one ends
    // it; once the call returns, the old one is called no more.
    void odebirej(Odber odber);

    // The newest state; the first snapshot's state once it has been handed over.
    VydaniPtr aktualni() const;
    // The newest state once its `zmena` is past `zmena`, or after `cekani`.
    VydaniPtr cekejNaZmenu(std::uint64_t zmena, std::chrono::milliseconds cekani) const;

  private:
    void pracuj();
    std::deque<SnimekPtr> vezmi(std::unique_lock<std::mutex>& zamek);
    bool cekaUdalost() const;
    static std::shared_ptr<Vydani> sestav(const SnimekPtr& snimek, JsonZive& obsah);

    const std::chrono::milliseconds rozestup_;
    mutable std::mutex mutex_;
    mutable std::condition_variable novySnimek_;
    mutable std::condition_variable novaZmena_;
    std::deque<SnimekPtr> fronta_;
    VydaniPtr aktualni_;
    bool konec_ = false;
    std::mutex mutexOdberu_;
    Odber odber_;
    // The publishing thread's own.
    JsonZive posledniObsah_;  // the last state sent, without the snapshot's number
    std::uint64_t zmena_ = 0;
    std::thread vlakno_;
};

}  // namespace vorlenta
