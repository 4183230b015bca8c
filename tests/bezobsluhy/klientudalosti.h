#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace vorlenta {

// A phone on the live results' event stream, for timing laps from the line to the phone: on a
// thread of its own it follows /api/udalosti on 127.0.0.1 and notes when each racer's lap
// count first rose to each value (the system's monotonic clock, as the rest of the
// measurement). It connects again while the server is not up yet.
class KlientUdalosti {
  public:
    struct Kolo {
        int kanal = 0;
        int kolo = 0;
        double ms = 0;
    };

    explicit KlientUdalosti(int port);
    ~KlientUdalosti();
    KlientUdalosti(const KlientUdalosti&) = delete;
    KlientUdalosti& operator=(const KlientUdalosti&) = delete;

    // Stops following; the laps seen until then.
    std::vector<Kolo> zastav();

  private:
    void sleduj();
    void zpracujUdalost(const std::string& data, double ms);

    const int port_;
    std::atomic<bool> konec_{false};
    std::mutex mutex_;
    std::vector<Kolo> kola_;
    std::vector<int> videno_ = std::vector<int>(9, 0);  // laps per channel 1..8 seen so far
    bool prvni_ = true;
    std::thread vlakno_;
};

}  // namespace vorlenta
