#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "frontavysilani.h"

namespace vorlenta {

// How the program keeps in touch with the broker; the tests shorten the pauses.
struct LimityVysilani {
    // The pause before the next attempt after a failed one or a lost connection: the first,
    // doubled after each failure up to the longest, the first again once connected.
    std::chrono::milliseconds prvniPauza{1000};
    std::chrono::milliseconds nejdelsiPauza{30000};
    // A broker that has not answered for one and a half of this is taken for gone.
    std::chrono::seconds keepalive{10};
    // Messages in flight at once (sent, not yet confirmed).
    std::size_t okno = 20;
    std::size_t limitFronty = FrontaVysilani::VYCHOZI_LIMIT;
    // The certificate authorities for TLS as a file; empty: the system's.
    std::string certifikaty;
};

}  // namespace vorlenta
