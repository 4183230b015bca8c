#pragma once

#include <cstdint>
#include <optional>

namespace vorlenta {

// What a key of the race director asks for.
struct PokynReditele {
    enum class Druh { zadny, preruseni, oprava };
    Druh druh = Druh::zadny;
    int kanal = 0;  // oprava: 1..8
    int pocet = 0;  // oprava: +1 or -1

    bool operator==(const PokynReditele&) const = default;
};

// The race director's keys on the board: the space bar calls a track call or lets the race go
// on; the racer's number 1..8 followed by "+" or "-" adds or takes away a lap. The number may
// come from the number row with Shift, the keypad, or the Czech number row (ě š č ř ž ý á);
// a "+" or "-" more than a few seconds after it, or after any other key, corrects nothing.
class KlavesyReditele {
  public:
    static constexpr std::int64_t PLATNOST_CISLA_MS = 3000;

    // One key press (a Qt::Key) at the event's time in milliseconds.
    PokynReditele klavesa(int klic, std::int64_t casMs);

    // The racer a key names, 1..8, or none.
    static std::optional<int> cisloZavodnika(int klic);

  private:
    std::optional<int> kanal_;
    std::int64_t casKanalu_ = 0;
};

}  // namespace vorlenta
