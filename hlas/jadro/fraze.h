#pragma once

#include <string>
#include <vector>

namespace vorlenta {

// One piece of a spoken phrase, rendered and kept on its own so that a phrase is put together
// from pieces already at hand: "Vede" + "Jiří Novák." A fixed piece has a name (its clip:
// soubory/hlas/<klic>.wav replaces the speech engine's rendering); a racer's name has none.
struct CastFraze {
    std::string klic;  // "vede", "setiny-64"; empty for a name
    std::string text;  // what is said, with its punctuation: "v cíli,", "šedesát čtyři."

    // The pause after the piece, ms: longer after a comma or colon, none at the end.
    int pauzaPo() const;

    bool operator==(const CastFraze&) const = default;
};

struct Fraze {
    std::vector<CastFraze> casti;

    // The whole phrase as written: "Tomáš Černý v cíli, třetí."
    std::string text() const;

    bool operator==(const Fraze&) const = default;
};

}  // namespace vorlenta
