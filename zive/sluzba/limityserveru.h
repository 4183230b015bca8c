#pragma once

#include <chrono>
#include <cstddef>

namespace vorlenta {

// What the live results server allows each client, so that no phone, however slow, broken or
// hostile, costs the race anything: a bounded number of clients, a bounded request, a bounded
// wait for it, and a bounded amount of data waiting for a client that does not read.
struct LimityServeru {
    using ms = std::chrono::milliseconds;

    int klientu = 64;                   // connections served at once; more get 503
    std::size_t pozadavek = 16 * 1024;  // bytes of a request: its line, headers and any body
    ms casPozadavku{10000};             // a request must arrive whole within this
    ms necinnost{30000};                // a connection without a request is closed after this
    ms zapis{5000};                     // a client that takes no data for this long is dropped
    int odchoziData = 64 * 1024;        // the system's buffer of data not yet sent to a client
    ms srdce{15000};                    // a sign of life on the event stream when nothing happens
    ms rozestup{100};                   // events at most this often (10 a second)
    int pozadavkuNaSpojeni = 100;       // requests on one connection before it is closed
};

}  // namespace vorlenta
