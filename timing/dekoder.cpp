/*
 * Turns fixed-width text records into numbers and finds the passing times that changed.
 * `dekodujBlok` hands the 17 characters before each record end to `dekodujZaznam`, then compares
 * the result with the channel's entry in `zaznamy` and overwrites it, so that array must persist
 * from one block to the next.
 */
#include "dekoder.h"

#include "prevody.h"

namespace vorlenta {
namespace {

constexpr std::string_view kKonecZaznamu = "\r\n";

std::string_view pole(std::string_view zaznam, std::size_t od, std::size_t delka) {
    // `substr` throws when the start lies past the end, so a short record gives an empty field
    // instead.
    return od < zaznam.size() ? zaznam.substr(od, delka) : std::string_view{};
}

std::int32_t casovePole(std::string_view zaznam) {
    return TextNaCislo(pole(zaznam, 7, 10));
}

Zaznam dekodujPole(std::string_view zaznam) {
    const std::int32_t cas = casovePole(zaznam);
    // A stored 0 could never differ from the initial PosledniCasKanalu, so it becomes 1.
    return {cas == 0 ? 1 : cas, TextNaCislo(pole(zaznam, 2, 1)), TextNaCislo(pole(zaznam, 3, 1))};
}

}  // namespace

std::optional<Prechod> dekodujZaznam(std::string_view zaznam) {
    const std::int32_t kanal = TextNaCislo(zaznam.substr(0, 2));
    if (kanal < 1 || kanal > POCET_KANALU) {
        return std::nullopt;
    }
    // The time is read again because `dekodujPole` has already turned a 0 into 1.
    return Prechod{kanal, dekodujPole(zaznam), casovePole(zaznam) == 0};
}

DekodovanyBlok dekodujBlok(std::string_view blok, std::array<Zaznam, POCET_KANALU>& zaznamy,
                           std::string& prijataData) {
    DekodovanyBlok vysledek;
    const std::string_view text = blok.substr(0, blok.find('\0'));
    const std::size_t prvni = text.find(kKonecZaznamu);
    prijataData.assign(prvni == std::string_view::npos ? text : text.substr(prvni));
    const std::string_view data = prijataData;
    for (std::size_t p = 0;;) {
        // Steps over the record end at `p`; the one at 0 has no record before it.
        p = data.find(kKonecZaznamu, p + 2);
        if (p == std::string_view::npos) {
            break;
        }
        const std::size_t od = p >= DELKA_ZAZNAMU ? p - DELKA_ZAZNAMU : 0;
        const std::string_view zaznam = data.substr(od, DELKA_ZAZNAMU);
        if (const auto prechod = dekodujZaznam(zaznam)) {
            Zaznam& ulozeny = zaznamy[static_cast<std::size_t>(prechod->kanal - 1)];
            // Compared before the store below, so two different times of one channel within a
            // block can both be reported.
            if (prechod->zaznam.CasPruchodu != ulozeny.CasPruchodu) {
                vysledek.prechody.push_back(*prechod);
            }
            ulozeny = prechod->zaznam;
        } else if (p <= KONEC_CISLA_ZAZNAMU) {
            // Full records end at 19, 38 and so on, the 32nd at 608. Records decoded before the
            // bad one stay stored and reported.
            vysledek.chybnaData = true;
            break;
        }
    }
    return vysledek;
}

}  // namespace vorlenta
