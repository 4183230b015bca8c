/*
 * Plays the unit's output: each call takes the crossings due from the source, keeps the latest one
 * of each channel and encodes the next channel in turn. Beside each channel's state, sledovani_
 * remembers whether and when its record went out, which decides what the observer is told. A
 * channel's state may be overwritten only after nahrad has looked at the old tracking.
 */
#include "proudzaznamu.h"

namespace vorlenta::simulator {

std::string radekPrujezdu(const OdeslanyPruchod& p) {
    if (p.kratce) {
        return "# kratce " + std::to_string(p.cas) + ' ' + std::to_string(p.kanal) + ' ' +
               std::to_string(p.zaznam.cas) + '\n';
    }
    // The two times differ after a restart: a crossing at 125000 with the unit on again since
    // 122000 is written with 125000 first and 3000 as the unit's time.
    return std::to_string(p.cas) + ' ' + std::to_string(p.kanal) + ' ' +
           std::to_string(p.zaznam.cas) + ' ' + std::to_string(p.zaznam.nadrz) + ' ' +
           std::to_string(p.zaznam.priznak) + '\n';
}

ProudZaznamu::ProudZaznamu(std::unique_ptr<ZdrojPruchodu> zdroj) : zdroj_(std::move(zdroj)) {
    for (int kanal = 1; kanal <= POCET_KANALU_JEDNOTKY; ++kanal) {
        // Until its first crossing a channel reports the starting tank given by the source.
        kanaly_[static_cast<std::size_t>(kanal - 1)].nadrz = zdroj_->vychoziNadrz(kanal);
    }
}

std::string ProudZaznamu::dalsiZaznam(std::int64_t cas) {
    // Must come before the state is read, so that a crossing at exactly `cas` is already in this
    // record.
    prevezmiPruchody(cas);
    const int kanal = pristiKanal_;
    const auto i = static_cast<std::size_t>(kanal - 1);
    // Channel 1 is followed by 2, and 32 by 32 % 32 + 1 = 1.
    pristiKanal_ = kanal % POCET_KANALU_JEDNOTKY + 1;
    Sledovani& sledovani = sledovani_[i];
    if (sledovani.maPruchod) {
        if (!sledovani.odeslan) {
            sledovani.odeslan = true;
            sledovani.prvniOdeslani = cas;
            sledovani.zaznam = kanaly_[i];
            if (pozorovatel_) {
                pozorovatel_({.cas = sledovani.casPruchodu,
                              .kanal = kanal,
                              .zaznam = kanaly_[i],
                              .odeslano = cas});
            }
        }
        // Moved on by each sending, the first included, so a record sent just once has a span of
        // 0.
        sledovani.posledniOdeslani = cas;
    }
    return zakodujZaznam(kanal, stav(kanal));
}

void ProudZaznamu::restartJednotky(std::int64_t cas) {
    // Crossings up to the switch-on are taken over first and then wiped below; left in the source,
    // they would later show up with negative times on the new clock.
    prevezmiPruchody(cas);
    for (int kanal = 1; kanal <= POCET_KANALU_JEDNOTKY; ++kanal) {
        nahrad(kanal);
        const auto i = static_cast<std::size_t>(kanal - 1);
        // Only the time and the flag are cleared; the tank digit survives the restart.
        kanaly_[i].cas = 0;
        kanaly_[i].priznak = 0;
        sledovani_[i] = {};
    }
    zapnutiJednotky_ = cas;
}

void ProudZaznamu::prevezmiPruchody(std::int64_t cas) {
    for (auto pruchod = zdroj_->pristi(); pruchod && pruchod->cas <= cas;
         pruchod = zdroj_->pristi()) {
        if (pruchod->kanal >= 1 && pruchod->kanal <= POCET_KANALU_JEDNOTKY) {
            nahrad(pruchod->kanal);
            const auto i = static_cast<std::size_t>(pruchod->kanal - 1);
            kanaly_[i] = {pruchod->cas - zapnutiJednotky_, pruchod->nadrz, pruchod->priznak};
            sledovani_[i] = {};
            sledovani_[i].casPruchodu = pruchod->cas;
            sledovani_[i].maPruchod = true;
        }
        // Also reached for a channel out of range: the crossing is dropped, but the source must
        // move on or the loop would never end.
        zdroj_->posun();
    }
}

void ProudZaznamu::nahrad(int kanal) {
    const Sledovani& sledovani = sledovani_[static_cast<std::size_t>(kanal - 1)];
    // Sent first at 1000 and last at 1400, a record spans 400 ms, under 500, and is reported again
    // as brief; last sent at 1500, it is not. A crossing that never went out is not reported.
    if (sledovani.odeslan && pozorovatel_ &&
        sledovani.posledniOdeslani - sledovani.prvniOdeslani < VIDITELNOST_ZAZNAMU) {
        pozorovatel_({sledovani.casPruchodu, kanal, sledovani.zaznam, true});
    }
}

}  // namespace vorlenta::simulator
