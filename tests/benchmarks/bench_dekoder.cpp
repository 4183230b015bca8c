#include <benchmark/benchmark.h>

#include "dekoder.h"
#include "zaznamy.h"

namespace vorlenta {
namespace {

// A full 636-byte block that starts mid-record, with new times for every channel each poll.
void BM_DekodovaniPlnehoBloku(benchmark::State& state) {
    std::string proud;
    for (int k = 0; k < 2; ++k) {
        for (int kanal = 1; kanal <= POCET_KANALU; ++kanal) {
            proud += test::zaznam(kanal, 7, 0, 1000L * (k + 1) + kanal);
        }
    }
    const std::string blok = proud.substr(5, DELKA_CTENI);
    std::array<Zaznam, POCET_KANALU> zaznamy{};
    std::string prijataData;
    for (auto _ : state) {
        zaznamy = {};
        auto vysledek = dekodujBlok(blok, zaznamy, prijataData);
        benchmark::DoNotOptimize(vysledek);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * DELKA_CTENI);
}
BENCHMARK(BM_DekodovaniPlnehoBloku);

}  // namespace
}  // namespace vorlenta
