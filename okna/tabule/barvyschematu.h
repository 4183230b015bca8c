#pragma once

#include <QColor>
#include <cstdint>
#include <string_view>

#include "sloupectabule.h"

namespace vorlenta {

// The four colours of a colour scheme, kept as the settings' 0x00BBGGRR values: the stripe and
// frame colour, the two cell backgrounds and the text colour.
class BarvySchematu {
  public:
    // The scheme "0", "1" or "2" read with atoi rules; any other number paints as "0".
    explicit BarvySchematu(std::string_view schema);

    std::uint32_t pruh() const { return barvy_[0]; }
    std::uint32_t pozadi(PozadiSloupce pozadi) const;
    std::uint32_t text() const { return barvy_[3]; }
    int cislo() const { return cislo_; }

    // The colour of stripe line y: the stripe colour on even lines and, on odd lines, that
    // value shifted right by one bit as a whole, so a channel's lowest bit drops into the
    // channel below it.
    std::uint32_t barvaPruhu(int y) const;

    static QColor naQColor(std::uint32_t bbggrr);

  private:
    int cislo_ = 0;
    std::uint32_t barvy_[4]{};
};

}  // namespace vorlenta
