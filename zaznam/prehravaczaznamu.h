#pragma once

#include <functional>
#include <ostream>

#include "hostprehravani.h"
#include "nastaveni.h"
#include "udalost.h"
#include "zavod.h"

namespace vorlenta {

// Replays a race log through an engine of its own, with the settings the log carries.
class PrehravacZaznamu {
  public:
    // udalosti gets the engine's messages, questions and sounds (see HostPrehravani).
    explicit PrehravacZaznamu(std::ostream* udalosti = nullptr);

    void proved(const Udalost& udalost);
    // Who hears what happened in the race while it replays.
    void sledujDeni(std::function<void(const Deni&)> sledovani) {
        host_.sledujDeni(std::move(sledovani));
    }
    // The settings as the log's last "nastaveni" set them.
    const Nastaveni& nastaveni() const { return nastaveni_; }

    const Zavod& zavod() const { return zavod_; }
    // The scoreboard's title as the running program had it after the same input: the chosen
    // laps from the board on, then what the engine set; empty before the board and after a
    // restart.
    const std::string& titulek() const { return host_.titulek(); }

  private:
    Nastaveni nastaveni_;
    HostPrehravani host_;
    Zavod zavod_;
    bool prvniNastaveni_ = true;
};

}  // namespace vorlenta
