#include <cstddef>
#include <cstdint>
#include <string_view>

#include "dekoder.h"

// Any bytes from the serial line must decode without a fault, and every reported crossing
// must name a channel that the block really changed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<vorlenta::Zaznam, vorlenta::POCET_KANALU> zaznamy{};
    std::string prijataData;
    const std::string_view blok(reinterpret_cast<const char*>(data), size);
    const auto vysledek = vorlenta::dekodujBlok(blok, zaznamy, prijataData);
    for (const auto& prechod : vysledek.prechody) {
        if (prechod.kanal < 1 || prechod.kanal > vorlenta::POCET_KANALU ||
            prechod.zaznam.CasPruchodu == 0) {
            __builtin_trap();
        }
    }
    if (prijataData.size() > blok.size()) {
        __builtin_trap();
    }
    return 0;
}
