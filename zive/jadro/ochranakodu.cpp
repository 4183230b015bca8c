/*
 * Decides whether a request may pass, by its session first and by its code only when no valid
 * session came with it. Wrong codes feed a per-address record whose wait is checked before the
 * next code is compared, and a right code wipes that record. Both maps make room just before they
 * take a new entry, so their size stays within the limits. Time comes in only as the caller's ted.
 */
#include "ochranakodu.h"

#include <algorithm>

#include "pristup.h"

namespace vorlenta {
namespace {

constexpr std::size_t BAJTU_RELACE = 16;

OchranaKodu::Posudek posudek(OchranaKodu::Verdikt verdikt,
                             std::chrono::seconds cekat = std::chrono::seconds(0)) {
    return {.verdikt = verdikt, .relace = {}, .cekat = cekat};
}

// Removes the entry that `drive` puts first, after those that `zahodit` lets go.
template <typename Mapa, typename Zahodit, typename Drive>
void udelejMisto(Mapa& mapa, std::size_t nejvic, Zahodit zahodit, Drive drive) {
    // The sweep through the whole map runs only when it is full; expired entries stay until then,
    // so readers must check the times themselves.
    if (mapa.size() < nejvic) {
        return;
    }
    std::erase_if(mapa, zahodit);
    if (mapa.size() >= nejvic) {
        mapa.erase(std::min_element(mapa.begin(), mapa.end(), drive));
    }
}

}  // namespace

OchranaKodu::OchranaKodu(std::string kod) : OchranaKodu(std::move(kod), Limity{}) {}

OchranaKodu::OchranaKodu(std::string kod, Limity limity) : kod_(std::move(kod)), limity_(limity) {}

OchranaKodu::Posudek OchranaKodu::posud(std::string_view adresa,
                                        std::optional<std::string_view> kodVAdrese,
                                        std::string_view relace, bool otevritRelaci,
                                        Hodiny::time_point ted) {
    if (!chranen()) {
        return {};
    }
    // A valid session passes even while its address waits and whatever code comes along. An
    // unknown or expired one is no mistake: the code, if there is one, then decides.
    if (!relace.empty()) {
        const auto r = relace_.find(std::string(relace));
        if (r != relace_.end() && ted < r->second) {
            return posudek(Verdikt::relace);
        }
    }
    // A request without a code is not counted and does not lengthen a wait.
    if (!kodVAdrese) {
        return posudek(Verdikt::bezKodu);
    }
    return zkusKod(adresa, *kodVAdrese, otevritRelaci, ted);
}

OchranaKodu::Posudek OchranaKodu::zkusKod(std::string_view adresa, std::string_view kod,
                                          bool otevritRelaci, Hodiny::time_point ted) {
    const auto drive = chyby_.find(std::string(adresa));
    if (drive != chyby_.end() && ted < drive->second.cekatDo) {
        // Rounded up, so that 0.2 s left is told as 1 s and not as 0.
        const auto zbyva = std::chrono::ceil<std::chrono::seconds>(drive->second.cekatDo - ted);
        return posudek(Verdikt::cekat, zbyva);
    }
    if (stejneKody(kod, kod_)) {
        // The right code clears the address's mistakes, so its next wrong one counts from 1 again.
        if (drive != chyby_.end()) {
            chyby_.erase(drive);
        }
        if (!otevritRelaci) {
            return {};
        }
        return {.verdikt = Verdikt::novaRelace, .relace = novaRelace(ted), .cekat = {}};
    }
    Chyby& chyby = chybyAdresy(adresa, ted);
    ++chyby.pocet;
    chyby.posledni = ted;
    if (chyby.pocet >= limity_.prominutych) {
        // With the default limits the fifth wrong code gives nad 0 and a wait of 1 s, the sixth 2
        // s, the fourteenth 512 s; the fifteenth would give 1024 s and is cut to 900 s. The bound
        // of 30 keeps the shift in range however high the count grows.
        const int nad = std::min(chyby.pocet - limity_.prominutych, 30);
        const auto cekani = std::min<std::chrono::seconds>(limity_.prvniCekani * (1LL << nad),
                                                           limity_.nejdelsiCekani);
        chyby.cekatDo = ted + cekani;
        return posudek(Verdikt::spatnyKod, cekani);
    }
    return posudek(Verdikt::spatnyKod);
}

// An address is forgotten once its wait is over and it has made no mistake for the longest
// wait; beyond the limit the one whose last mistake is the oldest, those that wait last.
OchranaKodu::Chyby& OchranaKodu::chybyAdresy(std::string_view adresa, Hodiny::time_point ted) {
    std::string klic(adresa);
    // A known address needs no new room; making some could throw out another's record, or its own.
    if (chyby_.find(klic) == chyby_.end()) {
        udelejMisto(
            chyby_, limity_.adres,
            [&](const auto& a) {
                return a.second.cekatDo <= ted && a.second.posledni + limity_.nejdelsiCekani <= ted;
            },
            [&](const auto& a, const auto& b) {
                const bool cekaA = ted < a.second.cekatDo;
                const bool cekaB = ted < b.second.cekatDo;
                // When just one of the two waits, the other sorts first and so goes first, even if
                // its last mistake is newer.
                return cekaA != cekaB ? cekaB : a.second.posledni < b.second.posledni;
            });
    }
    return chyby_[std::move(klic)];
}

std::string OchranaKodu::novaRelace(Hodiny::time_point ted) {
    udelejMisto(
        relace_, limity_.relaci, [&](const auto& r) { return r.second <= ted; },
        [](const auto& a, const auto& b) { return a.second < b.second; });
    std::string token = nahodnyToken(BAJTU_RELACE);
    // The end is set once and use does not move it. As every session lasts equally long, the one
    // that ends soonest is also the oldest.
    relace_[token] = ted + limity_.platnostRelace;
    return token;
}

}  // namespace vorlenta
