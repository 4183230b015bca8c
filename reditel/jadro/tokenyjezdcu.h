#pragma once

#include <array>
#include <string>
#include <string_view>

#include "stavzavodu.h"

namespace vorlenta {

// The racers' stop buttons: a random token per channel, in the address of racer N's view that
// the director hands to that racer. It lets its holder call a track call and nothing else, and
// is new each time the director's page is turned on.
class TokenyJezdcu {
  public:
    TokenyJezdcu();

    // The token of channel 1..8.
    const std::string& token(int kanal) const;
    // Whether `token` is the one of channel `kanal` (1..8; false for another).
    bool platny(int kanal, std::string_view token) const;

  private:
    std::array<std::string, POCET_ZAVODNIKU> tokeny_;
};

}  // namespace vorlenta
