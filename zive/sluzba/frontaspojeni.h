#pragma once

#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vorlenta {

// The threads that serve the live results' connections, one connection per thread as the HTTP
// library works, up to a limit, made as they are needed. Connections beyond the threads wait
// in a short queue; one that finds the queue full is only closed, on the accepting thread,
// so that a flood of connections can take neither memory nor the program's file descriptors.
class FrontaSpojeni : public httplib::TaskQueue {
  public:
    FrontaSpojeni(std::size_t vlaken, std::size_t cekajicich);
    ~FrontaSpojeni() override;

    void enqueue(std::function<void()> ukol) override;
    void shutdown() override;

    // True on the thread that runs a connection's task only to close it.
    static bool jenZavrit();

  private:
    void pracuj();

    const std::size_t maxVlaken_;
    const std::size_t maxCekajicich_;
    std::mutex mutex_;
    std::condition_variable ukol_;
    std::deque<std::function<void()>> fronta_;
    std::vector<std::thread> vlakna_;
    std::size_t volnych_ = 0;
    bool konec_ = false;
};

}  // namespace vorlenta
