#include "prehravaczaznamu.h"

#include "provedeniudalosti.h"

namespace vorlenta {

PrehravacZaznamu::PrehravacZaznamu(std::ostream* udalosti)
    : host_(udalosti), zavod_(host_, nastaveni_) {}

void PrehravacZaznamu::proved(const Udalost& udalost) {
    if (udalost.druh == DruhUdalosti::nastaveni) {
        // The reader has checked that the text holds every key.
        nastaveni_.NactiTextNastaveni(udalost.ini);
    }
    // The race controller sets the board's first title itself, and a restart clears it.
    if (udalost.druh == DruhUdalosti::tabule) {
        host_.nastavTitulek(zavod_.titulekTabule());
    } else if (udalost.druh == DruhUdalosti::restart) {
        host_.nastavTitulek({});
    }
    if (!udalost.kdo.empty()) {
        host_.zadal(nazevUdalosti(udalost.druh), udalost.kdo);
    }
    host_.nastavOdpoved(udalost.druh == DruhUdalosti::cteni ? udalost.odpoved : std::nullopt);
    provedUdalost(zavod_, udalost, prvniNastaveni_);
    host_.nastavOdpoved(std::nullopt);
}

}  // namespace vorlenta
