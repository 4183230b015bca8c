#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

#include "ohlaseni.h"

namespace vorlenta {

// The announcements waiting for the voice: the finish and the race's state first, then records,
// then laps, each in the order they came. Of the leader, the laps or time to go and the fastest
// lap only the newest waits: an older one would tell what is no longer so. A lap call is never
// spoken a lap late: once the racer has crossed again it is dropped.
class FrontaOhlaseni {
  public:
    void pridej(Ohlaseni ohlaseni);
    // The racer in row `radek` has counted lap `kolo`.
    void prujezd(std::int32_t radek, std::int32_t kolo);
    // The next announcement to say; none when nothing is waiting.
    std::optional<Ohlaseni> dalsi();
    void vyprazdni();

    bool prazdna() const;
    // Lap calls dropped because the racer had crossed again, for tests.
    int zahozenaKola() const { return zahozenaKola_; }

  private:
    bool zastarale(const Ohlaseni& ohlaseni) const;

    std::array<std::deque<Ohlaseni>, POCET_PRIORIT> cekajici_;
    std::array<std::int32_t, 8> posledniKolo_{};
    int zahozenaKola_ = 0;
};

}  // namespace vorlenta
