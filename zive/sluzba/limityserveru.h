#pragma once

#include <chrono>
#include <cstddef>

#include "ochranakodu.h"

namespace vorlenta {

// What the live results server allows each client, so that no phone, however slow, broken or
// hostile, costs the race anything, and a full hall is still served: bounded numbers of
// connections and event streams, also per client address, a bounded request, a bounded wait
// for it, and a bounded amount of data waiting for a client that does not read. A phone holds
// a few connections (its page and files, kept alive) and one event stream per page it shows.
struct LimityServeru {
    using ms = std::chrono::milliseconds;

    int klientu = 2000;           // connections at once, streams included; more get 503
    int proudu = 1000;            // event streams at once: the rest keeps room for the API
    int naAdresu = 32;            // connections of one client address (an IPv6 client's /64)
    int proudyNaAdresu = 8;       // event streams of one client address
    int odmitanych = 512;         // connections told 503 at once; more wait in the system's queue
    int odmitanychNaAdresu = 64;  // of one address; more from it (a flood) are closed unanswered
    std::size_t pozadavek = 16 * 1024;  // bytes of a request: its line, headers and any body
    std::size_t adresa = 2048;          // bytes of the request's target (path and query): 414
    ms casPozadavku{10000};             // a request must arrive whole within this
    ms necinnost{30000};                // a connection without a request is closed after this
    ms zapis{5000};                     // a client that takes no data for this long is dropped
    ms bezPotvrzeni{30000};        // a client whose network is gone (no acknowledgement) is dropped
    int odchoziData = 64 * 1024;   // the system's buffer of data not yet sent to a client
    ms srdce{15000};               // a sign of life on the event stream when nothing happens
    ms rozestup{100};              // clock ticks at most this often (laps go out at once)
    int pozadavkuNaSpojeni = 100;  // requests on one connection before it is closed
    ms odpovedTrasy{5000};      // a route's answer (another room's page) must come within this: 504
    OchranaKodu::Limity kod{};  // wrong access codes and sessions
};

}  // namespace vorlenta
