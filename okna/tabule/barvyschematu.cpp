/*
 * Picks one row of the colour table by the scheme's number and hands out its values, converting
 * them to QColor only for painting.
 */
#include "barvyschematu.h"

#include "prevody.h"

namespace vorlenta {
namespace {

constexpr std::uint32_t BILA = 0xFFFFFF;

// Blue is the high byte: 0xFEC550 is red 0x50, green 0xC5, blue 0xFE.
constexpr std::uint32_t SCHEMATA[3][4] = {
    {0xFEC550, 0xFCDC8F, 0xFFEEC8, 0x802A22},  // modré
    {0x9785FA, 0xC4BAFC, 0xE3DEFE, 0x313E99},  // červené
    {0x46EC57, 0x9FF4A8, 0xDCFCDF, 0x0C780F},  // zelené
};

}  // namespace

BarvySchematu::BarvySchematu(std::string_view schema) {
    const std::int32_t s = TextNaCislo(schema);
    // Checked before it indexes the table; 3 or -1 becomes 0.
    cislo_ = s >= 0 && s <= 2 ? s : 0;
    for (int k = 0; k < 4; ++k) {
        barvy_[k] = SCHEMATA[cislo_][k];
    }
}

std::uint32_t BarvySchematu::pozadi(PozadiSloupce pozadi) const {
    switch (pozadi) {
        case PozadiSloupce::prvni:
            return barvy_[1];
        case PozadiSloupce::druha:
            return barvy_[2];
        case PozadiSloupce::bila:
            break;
    }
    return BILA;
}

std::uint32_t BarvySchematu::barvaPruhu(int y) const {
    // 0xFEC550 becomes 0x7F62A8: green's lowest bit lands on top of red, so 0x50 turns into 0xA8,
    // not 0x28.
    return y % 2 == 0 ? barvy_[0] : barvy_[0] >> 1;
}

QColor BarvySchematu::naQColor(std::uint32_t bbggrr) {
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}

}  // namespace vorlenta
