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

// The same with the log on the disk itself at least once a second, as the program writes it: the
// polls come every 350 ms, so every third one waits for fdatasync. The mean is the cost per poll;
// the third poll's wait is the one fdatasync, measured alone below.
void BM_ZapisRadkuNaDiskKazdouSekundu(benchmark::State& state) {
    const std::string cesta =
        (std::filesystem::temp_directory_path() / "vorlenta_bench_zaznam_disk.jsonl").string();
    std::remove(cesta.c_str());
    {
        ZapisovacZaznamu zapisovac(cesta);
        Udalost cteni = plnyBlok();
        for (auto _ : state) {
            cteni.t += 350;
            benchmark::DoNotOptimize(zapisovac.zapis(cteni));
        }
    }
    std::remove(cesta.c_str());
}
BENCHMARK(BM_ZapisRadkuNaDiskKazdouSekundu);

// One line written and handed to the disk at once: what a finish costs.
void BM_RadekHnedNaDisk(benchmark::State& state) {
    const std::string cesta =
        (std::filesystem::temp_directory_path() / "vorlenta_bench_zaznam_cil.jsonl").string();
    std::remove(cesta.c_str());
    {
        ZapisovacZaznamu zapisovac(cesta);
        const Udalost cteni = plnyBlok();
        for (auto _ : state) {
            zapisovac.zapis(cteni);
            zapisovac.naDisk();
        }
    }
    std::remove(cesta.c_str());
}
BENCHMARK(BM_RadekHnedNaDisk);

}  // namespace
}  // namespace vorlenta
