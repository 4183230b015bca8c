#include <cstddef>
#include <cstdint>
#include <string_view>

#include "davkyzaznamu.h"
#include "dekoder.h"
#include "spojovaczaznamu.h"

namespace {

// Fast reading of the same bytes, cut into two reads where the first byte says: the records
// come out whole, as they stand in the stream from its first record end to its last, and the
// inputs made of them stay within what a poll checks.
void rychleCteni(std::string_view proud) {
    if (proud.empty()) {
        return;
    }
    const std::size_t rez = static_cast<unsigned char>(proud[0]) % proud.size();
    vorlenta::SpojovacZaznamu spojovac;
    vorlenta::DavkyZaznamu davky;
    std::string spojene;
    for (const std::string_view cteni : {proud.substr(0, rez), proud.substr(rez)}) {
        const std::string zaznamy = spojovac.pridej(cteni);
        if (zaznamy.empty()) {
            continue;
        }
        if (!zaznamy.starts_with("\r\n") || !zaznamy.ends_with("\r\n")) {
            __builtin_trap();
        }
        spojene += zaznamy.substr(2);
        davky.pridej(zaznamy);
    }
    const std::size_t prvni = proud.find("\r\n");
    const std::size_t posledni = proud.rfind("\r\n");
    const std::string_view ocekavane =
        prvni == posledni ? std::string_view() : proud.substr(prvni + 2, posledni - prvni);
    if (spojene != ocekavane || spojovac.zbytek().size() > vorlenta::DELKA_CTENI) {
        __builtin_trap();
    }
    for (const std::string& vstup : davky.vezmi()) {
        if (vstup.size() > vorlenta::DavkyZaznamu::NEJVETSI_DAVKA || !vstup.starts_with("\r\n")) {
            __builtin_trap();
        }
    }
}

}  // namespace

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
    rychleCteni(blok);
    return 0;
}
