/*
 * Runs queued tasks on worker threads, started one by one as the queue outgrows the idle ones;
 * mutex_ guards the queue, the idle count and the stop flag, and is released while a task runs.
 */
#include "frontaspojeni.h"

namespace vorlenta {
namespace {

thread_local bool jenZavritSpojeni = false;

}  // namespace

FrontaSpojeni::FrontaSpojeni(std::size_t vlaken, std::size_t cekajicich)
    : maxVlaken_(vlaken), maxCekajicich_(cekajicich) {}

FrontaSpojeni::~FrontaSpojeni() {
    shutdown();
}

bool FrontaSpojeni::jenZavrit() {
    return jenZavritSpojeni;
}

void FrontaSpojeni::enqueue(std::function<void()> ukol) {
    std::unique_lock zamek(mutex_);
    if (fronta_.size() >= maxCekajicich_ || konec_) {
        zamek.unlock();
        jenZavritSpojeni = true;
        ukol();
        jenZavritSpojeni = false;
        return;
    }
    fronta_.push_back(std::move(ukol));
    // With 2 idle workers and 3 tasks waiting another one starts, unless maxVlaken_ is reached. A
    // woken worker still counts as idle until it holds the mutex again, so comparing with zero
    // would not do.
    if (volnych_ < fronta_.size() && vlakna_.size() < maxVlaken_) {
        vlakna_.emplace_back(&FrontaSpojeni::pracuj, this);
    }
    zamek.unlock();
    ukol_.notify_one();
}

void FrontaSpojeni::shutdown() {
    // Joined outside the lock, since a worker needs the mutex to finish. A second call finds no
    // threads, so the destructor may repeat it.
    std::vector<std::thread> vlakna;
    {
        std::lock_guard zamek(mutex_);
        konec_ = true;
        vlakna = std::move(vlakna_);
    }
    ukol_.notify_all();
    for (std::thread& v : vlakna) {
        v.join();
    }
}

// The tasks left when the server stops still run: each closes its connection at once.
void FrontaSpojeni::pracuj() {
    std::unique_lock zamek(mutex_);
    for (;;) {
        ++volnych_;
        ukol_.wait(zamek, [&] { return konec_ || !fronta_.empty(); });
        --volnych_;
        if (fronta_.empty()) {
            return;
        }
        std::function<void()> ukol = std::move(fronta_.front());
        fronta_.pop_front();
        zamek.unlock();
        ukol();
        zamek.lock();
    }
}

}  // namespace vorlenta
