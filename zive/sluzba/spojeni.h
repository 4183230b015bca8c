#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <string>

#include "limityserveru.h"

namespace vorlenta {

// One client's connection as the HTTP library reads and writes it. Every wait is bounded and
// ends at once when the server stops (its wake-up descriptor becomes readable): a request may
// be no longer than the limit nor take longer to arrive, and a write that cannot go on within
// the limit fails, which drops the client instead of keeping its data.
class Spojeni : public httplib::Stream {
  public:
    using Hodiny = std::chrono::steady_clock;

    Spojeni(int socket, const LimityServeru& limity, int probuzeni);

    // Waits for the first byte of the next request; false when the client stays silent for
    // the idle time, has gone, or the server stops.
    bool cekejNaPozadavek();
    // A new request begins: its size and time limits start from here.
    void novyPozadavek();
    // The answer closes the connection (a request that was refused before its body was read).
    void zavriPoOdpovedi() { zavrit_ = true; }
    bool zavrit() const { return zavrit_; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return socket_; }

  private:
    // Waits until the socket is ready for `udalost` (POLLIN, POLLOUT); false at `konec`, on an
    // error or when the server stops.
    bool cekej(short udalost, Hodiny::time_point konec) const;

    const int socket_;
    const LimityServeru& limity_;
    const int probuzeni_;
    char buffer_[4096];
    std::size_t zacatek_ = 0;
    std::size_t konec_ = 0;
    std::size_t precteno_ = 0;  // bytes of the current request handed to the library
    Hodiny::time_point konecPozadavku_;
    bool zavrit_ = false;
};

}  // namespace vorlenta
