#include "klavesyreditele.h"

#include <Qt>
#include <array>

namespace vorlenta {

std::optional<int> KlavesyReditele::cisloZavodnika(int klic) {
    if (klic >= Qt::Key_1 && klic <= Qt::Key_8) {
        return klic - Qt::Key_0;
    }
    // The Czech keyboard's number row without Shift: "+ěščřžýá" above 1..8. Qt names a letter
    // key by its capital's code point.
    constexpr std::array<int, 7> CESKA_RADA = {0x011A /* Ě */, 0x0160 /* Š */, 0x010C /* Č */,
                                               0x0158 /* Ř */, 0x017D /* Ž */, Qt::Key_Yacute,
                                               Qt::Key_Aacute};
    for (std::size_t i = 0; i < CESKA_RADA.size(); ++i) {
        if (klic == CESKA_RADA[i]) {
            return static_cast<int>(i) + 2;
        }
    }
    return std::nullopt;
}

PokynReditele KlavesyReditele::klavesa(int klic, std::int64_t casMs) {
    switch (klic) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
            return {};  // a number typed with Shift stays
        case Qt::Key_Space:
            kanal_.reset();
            return {.druh = PokynReditele::Druh::preruseni};
        case Qt::Key_Plus:
        case Qt::Key_Minus: {
            const auto kanal = kanal_;
            kanal_.reset();
            if (!kanal || casMs - casKanalu_ > PLATNOST_CISLA_MS || casMs < casKanalu_) {
                return {};
            }
            return {.druh = PokynReditele::Druh::oprava,
                    .kanal = *kanal,
                    .pocet = klic == Qt::Key_Plus ? 1 : -1};
        }
        default:
            break;
    }
    kanal_ = cisloZavodnika(klic);
    casKanalu_ = casMs;
    return {};
}

}  // namespace vorlenta
