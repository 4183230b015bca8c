#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "frontavstupu.h"
#include "hostzaznamu.h"
#include "udalost.h"
#include "zapisovaczaznamu.h"
#include "zavod.h"

namespace vorlenta {

class Nastaveni;

// The engine as the running program drives it: every event goes, as one line, to the race log
// and then to the engine, so that the log replays to the same table.
//
// The engine's messages and questions are modal, and timer ticks arrive while one is open. An
// event that comes in while another one is in the engine waits until that one is done and
// logged: the engine never runs inside itself, and the log holds the events in the order the
// engine really took them. Only "konec" is logged at once, as the program may end right after.
class ZaznamenavanyZavod {
  public:
    ZaznamenavanyZavod(HostZavodu& host, const Nastaveni& nastaveni, ZapisovacZaznamu& zapisovac);

    // Read-only: only the logged events below change the race.
    const Zavod& zavod() const { return zavod_; }

    // The program start's rows with the names of the settings in force. Not an input: the log's
    // first "nastaveni" does the same in a replay, so it does nothing once a line was logged.
    void pocatecniRadky();
    // The settings in force at a Start or Restart, after the configuration check, with the
    // race's own and how the line is read in this race; cisloZavodu, the race's number in its
    // run, where these settings begin a race.
    void nastaveni(std::int64_t t, const NastaveniZavodu& zavod = {}, bool rychleCteni = false,
                   std::optional<std::int32_t> cisloZavodu = std::nullopt);
    void restart(std::int64_t t);
    // At most 636 bytes are taken, as one poll reads no more.
    void cteni(std::int64_t t, std::string_view data);
    void start(std::int64_t t);
    void tabule(std::int64_t t);
    // Channels outside 1..8 and ids outside 3100..3115 are not events and are dropped.
    void ulityStart(std::int64_t t, std::int32_t kanal);
    // The race director's inputs carry kdo, who gave one from afar ("tablet: Petr", "jezdec 2"),
    // into its line; empty from the keyboard and the board.
    void akce(std::int64_t t, std::int32_t id, const std::string& kdo = {});
    void hodiny(std::int64_t t);
    void preruseni(std::int64_t t, const std::string& kdo = {});
    void pokracovani(std::int64_t t, const std::string& kdo = {});
    // Channels outside 1..8 and counts other than +1 and -1 are not events and are dropped.
    void opravaKola(std::int64_t t, std::int32_t kanal, std::int32_t pocet,
                    const std::string& kdo = {});
    // Logged as they come: the engine refuses what makes no sense, with a report that says why,
    // and a replay refuses the same.
    void penalizace(std::int64_t t, const Penalizace& penalizace, const std::string& kdo = {});
    void zruseniPenalizace(std::int64_t t, std::int32_t cislo, const std::string& kdo = {});
    void konec(std::int64_t t);

  private:
    void proved(Udalost udalost);
    void provedJednu(const Udalost& udalost);

    HostZaznamu host_;
    const Nastaveni& nastaveni_;
    Zavod zavod_;
    ZapisovacZaznamu& zapisovac_;
    bool prvniNastaveni_ = true;
    FrontaVstupu<Udalost> fronta_;
};

}  // namespace vorlenta
