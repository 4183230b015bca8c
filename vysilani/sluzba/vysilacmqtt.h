#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "frontavysilani.h"
#include "limityvysilani.h"
#include "zpravavysilani.h"

struct mosquitto;

namespace vorlenta {

// The MQTT client on Eclipse Mosquitto's client library, on a thread of its own: it connects to
// the broker, sends what waits in its queue in order (QoS 1, each kept until the broker has
// confirmed it) and, when the connection fails or goes, tries again after a growing pause and
// sends again what was not confirmed. Whoever hands it messages only takes a lock: the race
// never waits for the broker.
class VysilacMqtt {
  public:
    struct Spojeni {
        std::string adresa;
        int port = 1883;
        std::string uzivatel;  // empty: none
        std::string heslo;
        bool tls = false;
        std::string trat;
    };

    enum class Druh {
        pripojeno,   // the broker took the connection
        odpojeno,    // a connection that was up is gone
        odmitnuto,   // the broker refused the user or password, or the right to connect
        plnaFronta,  // the queue is full: the oldest messages are being dropped
    };

    struct Hlaseni {
        Druh druh;
        std::string duvod;  // in Czech
    };

    struct Stav {
        bool pripojeno = false;
        std::size_t cekajicich = 0;
        std::uint64_t zahozeno = 0;
        std::string chyba;  // why the last attempt failed or the connection went, in Czech
    };

    // `hlaseni` is called on the client's thread, never while the client holds its lock.
    VysilacMqtt(Spojeni spojeni, LimityVysilani limity,
                std::function<void(const Hlaseni&)> hlaseni);
    // Says the program goes (.../pripojeni false) while connected, disconnects and ends the
    // thread; what still waits is lost with the program, the race log keeps it.
    ~VysilacMqtt();
    VysilacMqtt(const VysilacMqtt&) = delete;
    VysilacMqtt& operator=(const VysilacMqtt&) = delete;

    // From any thread: the messages wait in order for their turn.
    void pridej(std::vector<ZpravaVysilani> zpravy);
    // Another broker, user or password (the track stays): the connection is made anew, and
    // what waits goes there.
    void zmen(Spojeni spojeni);

    Stav stav() const;

  private:
    static void naPripojeni(mosquitto* m, void* ja, int kod);
    static void naPotvrzeni(mosquitto* m, void* ja, int mid);

    void pracuj();
    void cekej();
    void obsluzSoket(short udalosti);
    void zacniPripojeni();
    void pripojeno(int kod);
    void ztraceno(int kod, int chybaSystemu);
    void odesli();
    void prevezmiSpojeni();
    void rozluc();
    void probud();
    void ohlas(Druh druh, const std::string& duvod);

    Spojeni spojeni_;  // the client's thread's own; a change waits in noveSpojeni_
    const LimityVysilani limity_;
    const std::function<void(const Hlaseni&)> hlaseni_;

    mutable std::mutex mutex_;
    FrontaVysilani fronta_;
    bool plna_ = false;  // an overflow has been reported and the queue has not emptied since
    std::atomic<bool> ohlasitPlnou_ = false;
    std::string chyba_;
    std::optional<Spojeni> noveSpojeni_;
    std::atomic<bool> pripojeno_ = false;
    std::atomic<bool> konec_ = false;

    // The client's thread's own.
    mosquitto* klient_ = nullptr;
    std::map<int, std::uint64_t> vLetu_;  // the library's message ids: the queue's numbers
    int kodOdmitnuti_ = 0;
    std::chrono::milliseconds pauza_;
    std::chrono::steady_clock::time_point pristiPokus_;
    int budik_ = -1;  // an eventfd that wakes the thread for new messages and for its end
    std::thread vlakno_;
};

}  // namespace vorlenta
