#include "proudzaznamu.h"

namespace vorlenta::simulator {

std::string radekPrujezdu(const OdeslanyPruchod& p) {
    return std::to_string(p.cas) + ' ' + std::to_string(p.kanal) + ' ' +
           std::to_string(p.zaznam.cas) + ' ' + std::to_string(p.zaznam.nadrz) + ' ' +
           std::to_string(p.zaznam.priznak) + '\n';
}

ProudZaznamu::ProudZaznamu(std::unique_ptr<ZdrojPruchodu> zdroj) : zdroj_(std::move(zdroj)) {
    for (int kanal = 1; kanal <= POCET_KANALU_JEDNOTKY; ++kanal) {
        kanaly_[static_cast<std::size_t>(kanal - 1)].nadrz = zdroj_->vychoziNadrz(kanal);
    }
    odeslan_.fill(true);
}

std::string ProudZaznamu::dalsiZaznam(std::int64_t cas) {
    prevezmiPruchody(cas);
    const int kanal = pristiKanal_;
    const auto i = static_cast<std::size_t>(kanal - 1);
    pristiKanal_ = kanal % POCET_KANALU_JEDNOTKY + 1;
    if (!odeslan_[i]) {
        odeslan_[i] = true;
        if (pozorovatel_) {
            pozorovatel_({casPruchodu_[i], kanal, kanaly_[i]});
        }
    }
    return zakodujZaznam(kanal, stav(kanal));
}

void ProudZaznamu::restartJednotky(std::int64_t cas) {
    prevezmiPruchody(cas);
    for (std::size_t i = 0; i < kanaly_.size(); ++i) {
        kanaly_[i].cas = 0;
        kanaly_[i].priznak = 0;
        odeslan_[i] = true;
    }
    zapnutiJednotky_ = cas;
}

void ProudZaznamu::prevezmiPruchody(std::int64_t cas) {
    for (auto pruchod = zdroj_->pristi(); pruchod && pruchod->cas <= cas;
         pruchod = zdroj_->pristi()) {
        if (pruchod->kanal >= 1 && pruchod->kanal <= POCET_KANALU_JEDNOTKY) {
            const auto i = static_cast<std::size_t>(pruchod->kanal - 1);
            kanaly_[i] = {pruchod->cas - zapnutiJednotky_, pruchod->nadrz, pruchod->priznak};
            casPruchodu_[i] = pruchod->cas;
            odeslan_[i] = false;
        }
        zdroj_->posun();
    }
}

}  // namespace vorlenta::simulator
