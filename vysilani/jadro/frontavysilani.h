#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

#include "zpravavysilani.h"

namespace vorlenta {

// The messages on their way to the broker, kept until the broker has confirmed each (QoS 1).
// Laps and events go out in the order they came, each once it is its turn; of the retained
// messages (the race state) only the newest of each topic waits, and it goes out after the laps
// and events that came before it. While the broker is away everything waits here, up to
// `limit` laps and events (the retained ones besides); beyond that the oldest that waits is
// dropped and counted. In memory: the race log keeps the race whatever happens here.
class FrontaVysilani {
  public:
    // Some three hours of the busiest race (eight cars on 2 s laps) with their events, a few
    // hundred bytes each: a broker away for a whole evening's session loses nothing.
    static constexpr std::size_t VYCHOZI_LIMIT = 50000;

    struct Odchozi {
        std::uint64_t cislo = 0;  // for potvrd()
        ZpravaVysilani zprava;
    };

    explicit FrontaVysilani(std::size_t limit = VYCHOZI_LIMIT);

    // How many messages this one pushed out of a full queue (0 or 1).
    std::size_t pridej(ZpravaVysilani zprava);

    // The next message to go out, in flight from now on; none when nothing waits.
    std::optional<Odchozi> dalsi();
    // The broker has the message.
    void potvrd(std::uint64_t cislo);
    // The connection is gone: what was in flight goes out again, in its order, before the rest
    // (the broker may have it already: QoS 1 delivers at least once).
    void odpojeno();

    std::size_t vLetu() const { return odeslanych_ + trvaleVLetu_.size(); }
    // Laps and events not yet confirmed, and retained messages waiting to go out.
    std::size_t cekajicich() const;
    bool prazdna() const { return cekajicich() == 0 && vLetu() == 0; }
    std::uint64_t zahozeno() const { return zahozeno_; }

  private:
    struct Polozka {
        std::uint64_t cislo = 0;
        ZpravaVysilani zprava;
    };

    std::optional<Odchozi> dalsiTrvala();

    const std::size_t limit_;
    std::uint64_t posledniCislo_ = 0;
    // Laps and events in their order; the first odeslanych_ are in flight.
    std::deque<Polozka> rada_;
    std::size_t odeslanych_ = 0;
    // The newest retained message of each topic that has not gone out yet.
    std::map<std::string, ZpravaVysilani> trvale_;
    // The retained messages in flight, by number.
    std::map<std::uint64_t, ZpravaVysilani> trvaleVLetu_;
    std::uint64_t zahozeno_ = 0;
};

}  // namespace vorlenta
