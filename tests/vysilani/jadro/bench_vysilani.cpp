// What the broker costs the race: the messages of a snapshot of eight racers with a lap, and
// their hand-over to the queue, as the race thread does them for every input; and the memory a
// queue full of laps holds while the broker is away. Prints its figures; no test.
#include <chrono>
#include <cstdio>

#include "frontavysilani.h"
#include "snimkyzavodu.h"
#include "zpravyzavodu.h"

using namespace vorlenta;
using namespace vorlenta::test;

int main() {
    SnimekZavodu s = zavod(FazeZavodu::bezi,
                           {jezdec(1, "Jiří Novák", 1, 10), jezdec(2, "Kateřina Dvořáková", 2, 10),
                            jezdec(3, "Tomáš Černý", 3, 10), jezdec(4, "Lucie Procházková", 4, 10),
                            jezdec(5, "Pavel Malý", 5, 9), jezdec(6, "Jana Horáková", 6, 9),
                            jezdec(7, "Karel Veselý", 7, 9), jezdec(8, "Eva Králová", 8, 9)});
    ZpravyZavodu zpravy("Dráha A");
    FrontaVysilani fronta;
    constexpr int SNIMKU = FrontaVysilani::VYCHOZI_LIMIT;
    std::size_t bajtu = 0;
    const auto zacatek = std::chrono::steady_clock::now();
    for (int i = 0; i < SNIMKU; ++i) {
        s.cislo = static_cast<std::uint64_t>(i);
        s.casZavodu = 1000L * i;
        s.deni = {kolo(i % 8 + 1, 10 + i / 8, 2000 + i % 97, i % 8 + 1)};
        for (ZpravaVysilani& z : zpravy.zeSnimku(s)) {
            bajtu += z.trvala ? 0 : z.obsah.size() + z.tema.size();
            fronta.pridej(std::move(z));
        }
    }
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - zacatek)
            .count();
    std::printf("Snímek s kolem (8 jezdců): %.1f µs na vlákně závodu (zprávy a předání frontě)\n",
                us / SNIMKU);
    std::printf("Plná fronta (%zu kol, broker pryč): %.1f MiB textu zpráv, zahozeno %llu\n",
                fronta.cekajicich() - 1, static_cast<double>(bajtu) / (1024 * 1024),
                static_cast<unsigned long long>(fronta.zahozeno()));
    return 0;
}
