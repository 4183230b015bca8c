#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "kolazavodu.h"
#include "vydani.h"

namespace vorlenta {

// Between the race and the clients of the live results. The race thread hands over each
// snapshot and goes on at once; a thread of its own turns them into what clients are served,
// once for all of them, and wakes the clients that wait for a change, at most once per
// `rozestup`. A client always gets the newest state: one that falls behind skips states
// rather than piling them up.
class VydavatelStavu {
  public:
    explicit VydavatelStavu(std::chrono::milliseconds rozestup);
    ~VydavatelStavu();
    VydavatelStavu(const VydavatelStavu&) = delete;
    VydavatelStavu& operator=(const VydavatelStavu&) = delete;

    // From the race thread, for every snapshot of the feed in order: takes no more than a lock.
    void pridej(SnimekPtr snimek);

    // The newest state; the first snapshot's state once it has been handed over.
    VydaniPtr aktualni() const;
    // The newest state once its `zmena` is past `zmena`, or after `cekani`, or on `probud()`.
    VydaniPtr cekejNaZmenu(std::uint64_t zmena, std::chrono::milliseconds cekani) const;
    // Wakes every waiting client (the server stops).
    void probud();

  private:
    void pracuj();
    std::deque<SnimekPtr> vezmi(std::unique_lock<std::mutex>& zamek);
    VydaniPtr sestav(const SnimekPtr& snimek);

    const std::chrono::milliseconds rozestup_;
    mutable std::mutex mutex_;
    mutable std::condition_variable novySnimek_;
    mutable std::condition_variable novaZmena_;
    std::deque<SnimekPtr> fronta_;
    VydaniPtr aktualni_;
    std::uint64_t probuzeni_ = 0;
    bool konec_ = false;
    // The publishing thread's own.
    KolaZavodu kola_;
    std::string posledniObsah_;  // the last state sent, without the snapshot's number
    std::uint64_t zmena_ = 0;
    std::thread vlakno_;
};

}  // namespace vorlenta
