#include "proudzaznamu.h"

namespace vorlenta::simulator {

ProudZaznamu::ProudZaznamu(std::unique_ptr<ZdrojPruchodu> zdroj) : zdroj_(std::move(zdroj)) {
    for (int kanal = 1; kanal <= POCET_KANALU_JEDNOTKY; ++kanal) {
        kanaly_[static_cast<std::size_t>(kanal - 1)].nadrz = zdroj_->vychoziNadrz(kanal);
    }
}

std::string ProudZaznamu::dalsiZaznam(std::int64_t casJednotky) {
    prevezmiPruchody(casJednotky);
    const int kanal = pristiKanal_;
    pristiKanal_ = kanal % POCET_KANALU_JEDNOTKY + 1;
    return zakodujZaznam(kanal, stav(kanal));
}

void ProudZaznamu::prevezmiPruchody(std::int64_t casJednotky) {
    for (auto pruchod = zdroj_->pristi(); pruchod && pruchod->cas <= casJednotky;
         pruchod = zdroj_->pristi()) {
        if (pruchod->kanal >= 1 && pruchod->kanal <= POCET_KANALU_JEDNOTKY) {
            kanaly_[static_cast<std::size_t>(pruchod->kanal - 1)] = {pruchod->cas, pruchod->nadrz,
                                                                     pruchod->priznak};
        }
        zdroj_->posun();
    }
}

}  // namespace vorlenta::simulator
