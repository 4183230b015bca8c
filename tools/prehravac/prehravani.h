#pragma once

#include <functional>
#include <istream>
#include <ostream>

#include "deni.h"
#include "prehravaczaznamu.h"
#include "stavzavodu.h"
#include "udalost.h"
#include "volbyprehravace.h"

namespace vorlenta {

// Exit codes of the player.
inline constexpr int PREHRANO = 0;
inline constexpr int CHYBA_ZAZNAMU = 1;  // a broken line, or a file that cannot be read or written
inline constexpr int CHYBA_VOLEB = 2;
inline constexpr int ROZDILNA_KOLA = 3;  // --porovnej: laps lost or extra

// The 8 rows, the 10 cells of each separated by a tab, each row ended by "\n".
void vypisTabulku(const Tabulka& tabulka, std::ostream& vystup);

// The player's command line: replays the log read from `zaznam` (the race log's replay,
// prehrajZaznam) as the options ask (volby.zaznam is not opened here): events and steps go to
// `vystup` in the order they happened, then the final table. A broken line, or an event the
// race fails on, stops the replay with its message on `chyby`; nothing more is printed or
// written then. `sledovani` hears what happens in the race as it replays, `poUdalosti` gets
// every event of the log once the engine has taken it, with the replay as it then stands (its
// settings and race); what it throws ends the replay and leaves prehraj.
using PoUdalosti = std::function<void(const Udalost&, const PrehravacZaznamu&)>;
int prehraj(const VolbyPrehravace& volby, std::istream& zaznam, std::ostream& vystup,
            std::ostream& chyby, const std::function<void(const Deni&)>& sledovani = {},
            const PoUdalosti& poUdalosti = {});

}  // namespace vorlenta
