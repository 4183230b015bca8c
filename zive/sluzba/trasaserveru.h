#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "obsluhaspojeni.h"
#include "odpoved.h"

namespace vorlenta {

// Paths of the live results' server that another room serves (the race director's page, the
// evening's pages): requests that may change something, so POST too, and answers that another
// thread gives when it has them (the race's thread, once the race has taken an input). A route
// decides everything about its paths, the viewers' access code included: it has its own guard.
// Added before the server starts (ZiveVysledky::pridejTrasu); asked on the server's thread.
class TrasaServeru {
  public:
    using Pozadavek = ObsluhaSpojeni::Pozadavek;
    // Takes the answer once, from any thread, now or later. After the server has stopped it
    // goes nowhere.
    using Hotovo = std::function<void(Odpoved)>;

    virtual ~TrasaServeru() = default;

    // Whether the path (without its query) is the route's: its GET, HEAD and POST requests go
    // to it alone; every other method is refused by the server (405).
    virtual bool obsluhuje(std::string_view cesta) const = 0;

    // The answer to a request of the client address `klic` (an IPv4 address or an IPv6 /64).
    // A GET or HEAD must change nothing. The server's own headers (the content policy and
    // the like) are the route's to add: `odpoved()` of odpovedi.h gives them.
    virtual void odpovez(const Pozadavek& pozadavek, const std::string& klic, Hotovo hotovo) = 0;
};

}  // namespace vorlenta
