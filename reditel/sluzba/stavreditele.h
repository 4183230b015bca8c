#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "akcereditele.h"
#include "denikreditele.h"
#include "pristupreditele.h"
#include "snimekzavodu.h"
#include "tokenyjezdcu.h"
#include "trasaserveru.h"

namespace vorlenta {

// What the director's page shares between the race's thread (which turns it on and off, feeds
// it the race and does its actions) and the server's (which guards and answers the requests):
// everything under one lock, held briefly.
struct StavReditele {
    // Who gave an action: as the list of what was done names them ("Jezdec 2: Jan Novák"), and
    // as its line of the race log does ("jezdec 2", "tablet: Petr").
    struct Puvod {
        std::string kdo;
        std::string vZaznamu;
    };
    // Hands an action to the race's thread: who did it, and where its answer goes.
    using Predej =
        std::function<void(const AkceReditele& akce, Puvod puvod, TrasaServeru::Hotovo hotovo)>;

    std::mutex zamek;
    std::optional<PristupReditele> pristup;  // none: the page is off
    std::optional<TokenyJezdcu> tokeny;      // with the page on
    bool stopJezdcu = false;
    bool rozjizdky = false;  // the next heat of a club evening is on offer
    DenikReditele denik;
    SnimekPtr snimek = std::make_shared<const SnimekZavodu>();
    Predej predej;  // empty once the race's side is gone
};

}  // namespace vorlenta
