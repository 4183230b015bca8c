#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "blokcteni.h"
#include "nastaveni.h"
#include "tichyhost.h"
#include "zavod.h"

namespace vorlenta {
namespace {

constexpr int POCET_BLOKU = 1000;

// A race of eight on the full scoreboard, with the unit reporting all 32 channels: the eight
// racers cross in every block, the other channels fill the rest of the block unchanged.
struct ZavodOsmi {
    Nastaveni nastaveni;
    TichyHost host;
    Zavod zavod{host, nastaveni};
    std::vector<std::string> bloky;  // 0: start crossings, then a lap of 4 s each

    ZavodOsmi() {
        nastaveni.nastavTovarni();
        for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
            nastaveni[indexJmena(r)] = "Závodník " + std::to_string(r + 1);
        }
        nastaveni[POCET_KOL] = "1000000";
        zavod.vyplnPocatecniRadky();
        std::vector<test::Prujezd> synchronizace;
        for (int kanal = 1; kanal <= POCET_KANALU; ++kanal) {
            synchronizace.push_back({kanal, 1000});
        }
        zavod.cteni(0, test::blokCteni(synchronizace, zavod.stav().ZaznamKanalu));
        for (int i = 0; i < POCET_BLOKU; ++i) {
            std::vector<test::Prujezd> prujezdy;
            for (int kanal = 1; kanal <= POCET_ZAVODNIKU; ++kanal) {
                prujezdy.push_back({kanal, 2000 + 4000L * i + 7 * kanal});
            }
            bloky.push_back(test::blokCteni(prujezdy, zavod.stav().ZaznamKanalu));
        }
        zacni();
    }
    void zacni() {
        zavod.start(0);
        zavod.tabule(0);
        zavod.cteni(0, bloky[0]);
    }
};

// One poll tick in which all eight racers complete a lap: decoding, ordering and eight lap
// sequences with positions, gaps and rules. After the last prepared block the race is
// restarted outside the timing.
void BM_TikOsmiPrujezdu(benchmark::State& state) {
    ZavodOsmi z;
    std::size_t i = 1;
    for (auto _ : state) {
        z.zavod.cteni(0, z.bloky[i]);
        if (++i == z.bloky.size()) {
            state.PauseTiming();
            z.zavod.restart();
            z.zacni();
            i = 1;
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * POCET_ZAVODNIKU);
}
BENCHMARK(BM_TikOsmiPrujezdu);

// A tick in which nothing crossed: the cost the poll adds when the track is quiet.
void BM_TikBezPrujezdu(benchmark::State& state) {
    ZavodOsmi z;
    for (auto _ : state) {
        z.zavod.cteni(0, z.bloky[0]);
    }
}
BENCHMARK(BM_TikBezPrujezdu);

}  // namespace
}  // namespace vorlenta
