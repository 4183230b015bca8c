#include <cstddef>
#include <cstdint>
#include <sstream>

#include "ctenizaznamu.h"
#include "prehravaczaznamu.h"
#include "radekzaznamu.h"

// Any file handed to the player must replay without a fault: every line is either refused
// with a message or replayed through the engine, and an accepted line writes back to itself.
// Whether its race counts laps before the start, and has the later mends, is its log's version,
// not the line's.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream zaznam(std::string(reinterpret_cast<const char*>(data), size));
    vorlenta::CteckaZaznamu ctecka(zaznam);
    std::ostringstream udalosti;
    vorlenta::PrehravacZaznamu prehravac(&udalosti);
    while (const auto udalost = ctecka.dalsi()) {
        const std::string radek = vorlenta::radekZaznamu(*udalost);
        auto znovu = vorlenta::ctiRadekZaznamu(radek.substr(0, radek.size() - 1), 1,
                                               vorlenta::VERZE_ZAZNAMU);
        if (znovu.udalost) {
            const vorlenta::NastaveniZavodu& z = udalost->zavod;
            vorlenta::NastaveniZavodu& zz = znovu.udalost->zavod;
            zz.kolaAzPoStartu = z.kolaAzPoStartu;
            zz.hodinyStojiPoCili = z.hodinyStojiPoCili;
            zz.cilPosouvaOstatni = z.cilPosouvaOstatni;
            zz.ztratyPoOprave = z.ztratyPoOprave;
        }
        if (znovu.udalost != udalost) {
            __builtin_trap();
        }
        prehravac.proved(*udalost);
    }
    if (ctecka.chyba().empty() && zaznam.peek() != std::char_traits<char>::eof()) {
        __builtin_trap();  // stopped before the end without saying why
    }
    (void)prehravac.zavod().vysledky();
    return 0;
}
