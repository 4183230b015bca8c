#pragma once

#include <array>
#include <csignal>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "dekoder.h"
#include "proudzaznamu.h"
#include "vysilac.h"

namespace vorlenta::simulator::test {

// Keeps the bytes in memory.
class RetezcovyVystup : public Vystup {
  public:
    VysledekZapisu zapis(std::string_view data) override {
        bajty.append(data);
        return VysledekZapisu::Zapsano;
    }
    std::string bajty;
};

// The unit's bytes for `sekund` of line time, without pacing.
inline std::string vysilej(std::unique_ptr<ZdrojPruchodu> zdroj, double sekund,
                           std::int64_t pocatekHodin = 0) {
    ProudZaznamu proud(std::move(zdroj));
    RetezcovyVystup vystup;
    const RezimVysilani rezim{
        false,
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(sekund)),
        pocatekHodin};
    Vysilac vysilac(proud, vystup, rezim);
    const volatile std::sig_atomic_t konec = 0;
    EXPECT_EQ(vysilac.vysilej(konec), VysledekZapisu::Zapsano);
    return vystup.bajty;
}

using PruchodyKanalu = std::map<int, std::vector<Pruchod>>;

// What the program sees: blocks of 636 bytes, the first at `od`, one every `krok` bytes, each
// decoded by the program's decoder. Records of time 0 (no crossing yet) are left out.
inline PruchodyKanalu dekodujProud(std::string_view proud, std::size_t od, std::size_t krok) {
    std::array<Zaznam, POCET_KANALU> zaznamy{};
    std::string prijataData;
    PruchodyKanalu pruchody;
    for (std::size_t p = od; p + DELKA_CTENI <= proud.size(); p += krok) {
        const auto blok = dekodujBlok(proud.substr(p, DELKA_CTENI), zaznamy, prijataData);
        EXPECT_FALSE(blok.chybnaData) << "block at " << p;
        for (const Prechod& prechod : blok.prechody) {
            const Zaznam& z = prechod.zaznam;
            if (z.CasPruchodu != 1) {
                pruchody[prechod.kanal].push_back(
                    {z.CasPruchodu, prechod.kanal, z.Nadrz, z.Priznak});
            }
        }
    }
    return pruchody;
}

// Only the crossings up to a time.
inline PruchodyKanalu doCasu(PruchodyKanalu pruchody, std::int64_t cas) {
    for (auto& [kanal, seznam] : pruchody) {
        std::erase_if(seznam, [cas](const Pruchod& p) { return p.cas > cas; });
    }
    std::erase_if(pruchody, [](const auto& polozka) { return polozka.second.empty(); });
    return pruchody;
}

}  // namespace vorlenta::simulator::test
