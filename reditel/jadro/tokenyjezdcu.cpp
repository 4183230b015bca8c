/*
 * Draws one random token per channel when constructed and checks offered tokens against them.
 */
#include "tokenyjezdcu.h"

#include "pristup.h"

namespace vorlenta {

TokenyJezdcu::TokenyJezdcu() {
    for (std::string& t : tokeny_) {
        t = nahodnyToken(12);
    }
}

const std::string& TokenyJezdcu::token(int kanal) const {
    // Throws std::out_of_range for a channel outside the array.
    return tokeny_.at(static_cast<std::size_t>(kanal - 1));
}

bool TokenyJezdcu::platny(int kanal, std::string_view token) const {
    // The range is checked first because operator[] checks nothing.
    return kanal >= 1 && kanal <= POCET_ZAVODNIKU && !token.empty() &&
           stejneKody(token, tokeny_[static_cast<std::size_t>(kanal - 1)]);
}

}  // namespace vorlenta
