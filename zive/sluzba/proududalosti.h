#pragma once

#include <array>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <chrono>
#include <memory>
#include <string>

#include "limityserveru.h"
#include "poctyklientu.h"
#include "vydani.h"

namespace vorlenta {

// A client of the event stream (/api/udalosti) once its request is answered: the head and the
// state at once, then the newest state whenever it changes, and a comment line as a sign of
// life when nothing happens. A client that falls behind skips states rather than piling them
// up: while a write is under way only the newest state waits. The client's place is freed the
// moment it closes (a read stays open to see it go) or does not take its data within the
// write limit.
class ProudUdalosti : public std::enable_shared_from_this<ProudUdalosti> {
  public:
    ProudUdalosti(boost::beast::tcp_stream spojeni, PoctyKlientu::Misto misto,
                  const LimityServeru& limity);

    // hlava: the answer's head as text, sent with the state `stav` in the first write.
    void zacni(std::string hlava, VydaniPtr stav);
    // A new state of the race (from the server's thread).
    void novyStav(const VydaniPtr& stav);
    // The server stops.
    void zavri();

  private:
    using Hodiny = std::chrono::steady_clock;

    void posliDalsi();
    void hlidejKlienta();
    void cekejNaSrdce();

    boost::beast::tcp_stream spojeni_;
    std::optional<PoctyKlientu::Misto> misto_;
    const LimityServeru& limity_;
    boost::asio::steady_timer srdce_;
    std::array<char, 512> zahozene_{};
    std::string uvod_;  // the head and the first state, until they are sent
    VydaniPtr nejnovejsi_;
    VydaniPtr odeslane_;
    Hodiny::time_point posledniZapis_;
    bool srdceNaRade_ = false;
    bool zapisuje_ = false;
    bool zavreno_ = false;
};

}  // namespace vorlenta
