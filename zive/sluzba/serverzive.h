#pragma once

#include <httplib.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>

#include "limityserveru.h"
#include "snimekzavodu.h"
#include "vydavatelstavu.h"

namespace vorlenta {

// The live results' web server: the pages from the program's own resources, the race as JSON
// and as an event stream, the laps and the results file. It answers GET and HEAD only and
// changes nothing. It runs on threads of its own: the race thread only hands it snapshots
// (pridej), so no client, however slow or many, can hold up a poll, a paint or a log write.
// Made for one run: spust() once, then zastav() or the destructor.
class ServerZive : private httplib::Server {
  public:
    explicit ServerZive(LimityServeru limity = {});
    ~ServerZive() override;
    ServerZive(const ServerZive&) = delete;
    ServerZive& operator=(const ServerZive&) = delete;

    // Listens on the address and port (0: any free port) and serves from now on. An access
    // code, when not empty, is asked of every request. False, with the reason in Czech, when
    // the address cannot be listened on (a port another program has, an address this machine
    // does not have).
    bool spust(const std::string& adresa, int port, const std::string& kod, std::string& chyba);
    // Stops listening and closes every connection; returns when all its threads have ended.
    void zastav();

    // The port listened on; 0 before spust().
    int port() const { return port_; }
    // The connections open now, those told that the server is full included.
    int klienti() const { return aktivni_; }

    // From the race thread, for every snapshot of the feed.
    void pridej(SnimekPtr snimek) { vydavatel_.pridej(std::move(snimek)); }

  private:
    struct Zdroj {
        std::string obsah;
        std::string typ;
    };

    void nastavCesty();
    void stranka(const std::string& cesta, const std::string& soubor);
    HandlerResponse predSmerovanim(const httplib::Request& pozadavek,
                                   httplib::Response& odpoved) const;
    void udalosti(httplib::Response& odpoved);
    void vysledky(httplib::Response& odpoved) const;
    void fotka(int kanal, httplib::Response& odpoved) const;
    bool process_and_close_socket(socket_t socket) override;
    bool obsluz(socket_t socket, const LimityServeru& limity, bool odmitnout);

    const LimityServeru limity_;
    const LimityServeru limityOdmitnuti_;
    VydavatelStavu vydavatel_;
    std::map<std::string, Zdroj> zdroje_;
    std::string kod_;
    int port_ = 0;
    int probuzeni_[2] = {-1, -1};  // a pipe that turns readable when the server stops
    std::atomic<bool> bezi_{false};
    std::atomic<bool> nasloucha_{false};
    std::atomic<int> aktivni_{0};
    std::thread vlakno_;
};

}  // namespace vorlenta
