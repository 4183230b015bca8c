#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "dekoder.h"
#include "radekzaznamu.h"
#include "zapisovaczaznamu.h"

namespace vorlenta {
namespace {

// The log's cost per poll: the line of a full block of every byte value, as written and read.
Udalost plnyBlok() {
    Udalost cteni{.druh = DruhUdalosti::cteni, .t = 123456};
    for (int i = 0; i < DELKA_CTENI; ++i) {
        cteni.data += static_cast<char>(i % 256);
    }
    return cteni;
}

void BM_RadekCteni(benchmark::State& state) {
    const Udalost cteni = plnyBlok();
    for (auto _ : state) {
        benchmark::DoNotOptimize(radekZaznamu(cteni));
    }
}
BENCHMARK(BM_RadekCteni);

void BM_CteniRadku(benchmark::State& state) {
    std::string radek = radekZaznamu(plnyBlok());
    radek.pop_back();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ctiRadekZaznamu(radek, 1));
    }
}
BENCHMARK(BM_CteniRadku);

// Writing and flushing one line to a file, as every poll of a race does.
void BM_ZapisRadkuSeSplachnutim(benchmark::State& state) {
    const std::string cesta =
        (std::filesystem::temp_directory_path() / "vorlenta_bench_zaznam.jsonl").string();
    std::remove(cesta.c_str());
    {
        ZapisovacZaznamu zapisovac(cesta);
        const Udalost cteni = plnyBlok();
        for (auto _ : state) {
            benchmark::DoNotOptimize(zapisovac.zapis(cteni));
        }
    }
    std::remove(cesta.c_str());
}
BENCHMARK(BM_ZapisRadkuSeSplachnutim);

}  // namespace
}  // namespace vorlenta
