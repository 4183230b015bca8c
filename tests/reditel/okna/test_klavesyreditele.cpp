/*
 * Plays lists of key presses with made-up times into the key handler and compares the command it
 * returns for the last one. A digit from 1 to 8 is remembered, and a plus or minus soon after
 * turns it into a lap correction for that racer. Shift leaves the digit in place, while another
 * key, a used correction or a clock running backwards drops it. Accented letters of the Czech
 * number row count as digits.
 */
#include <gtest/gtest.h>

#include <Qt>
#include <vector>

#include "klavesyreditele.h"

namespace vorlenta {
namespace {

struct Stisk {
    int klic;
    // Compared with the digit's time: a gap of 2900 still gives a correction, 3001 gives none.
    std::int64_t cas;
};

struct Pripad {
    const char* popis;
    std::vector<Stisk> klavesy;
    PokynReditele posledni;  // what the last key asks for
};

using Druh = PokynReditele::Druh;

// The director's keys, each case from a fresh state; the command of its last key.
TEST(KlavesyReditele, PokynyZKlaves) {
    const PokynReditele nic{};
    const auto oprava = [](int kanal, int pocet) {
        return PokynReditele{.druh = Druh::oprava, .kanal = kanal, .pocet = pocet};
    };
    const std::vector<Pripad> pripady{
        {"mezernik", {{Qt::Key_Space, 0}}, {.druh = Druh::preruseni}},
        {"cislo a plus", {{Qt::Key_3, 0}, {Qt::Key_Plus, 100}}, oprava(3, 1)},
        {"cislo a minus", {{Qt::Key_8, 0}, {Qt::Key_Minus, 2900}}, oprava(8, -1)},
        {"cislo se Shiftem",
         {{Qt::Key_Shift, 0}, {Qt::Key_1, 10}, {Qt::Key_Plus, 50}},
         oprava(1, 1)},
        {"ceska rada: ř je 5", {{0x0158, 0}, {Qt::Key_Minus, 10}}, oprava(5, -1)},
        {"ceska rada: á je 8", {{Qt::Key_Aacute, 0}, {Qt::Key_Plus, 10}}, oprava(8, 1)},
        {"ceska rada: ě je 2", {{0x011A, 0}, {Qt::Key_Plus, 10}}, oprava(2, 1)},
        {"posledni cislo plati", {{Qt::Key_2, 0}, {Qt::Key_4, 5}, {Qt::Key_Plus, 9}}, oprava(4, 1)},
        {"plus bez cisla", {{Qt::Key_Plus, 0}}, nic},
        {"devitka neni zavodnik", {{Qt::Key_9, 0}, {Qt::Key_Plus, 10}}, nic},
        {"nula neni zavodnik", {{Qt::Key_0, 0}, {Qt::Key_Minus, 10}}, nic},
        {"cislo zastaralo", {{Qt::Key_2, 0}, {Qt::Key_Plus, 3001}}, nic},
        {"jina klavesa mezi", {{Qt::Key_2, 0}, {Qt::Key_A, 5}, {Qt::Key_Plus, 9}}, nic},
        {"mezernik zrusi cislo", {{Qt::Key_2, 0}, {Qt::Key_Space, 5}, {Qt::Key_Plus, 9}}, nic},
        {"oprava jen jednou", {{Qt::Key_2, 0}, {Qt::Key_Plus, 5}, {Qt::Key_Plus, 9}}, nic},
        {"hodiny zpet", {{Qt::Key_2, 500}, {Qt::Key_Plus, 100}}, nic},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        KlavesyReditele klavesy;
        // Commands of the earlier keys are ignored. Each case needs at least one key, since back()
        // is read after the loop.
        for (std::size_t i = 0; i + 1 < p.klavesy.size(); ++i) {
            klavesy.klavesa(p.klavesy[i].klic, p.klavesy[i].cas);
        }
        EXPECT_EQ(klavesy.klavesa(p.klavesy.back().klic, p.klavesy.back().cas), p.posledni);
    }
}

}  // namespace
}  // namespace vorlenta
