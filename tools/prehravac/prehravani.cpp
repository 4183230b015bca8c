#include "prehravani.h"

#include "ctenizaznamu.h"
#include "prehravaczaznamu.h"
#include "textovysoubor.h"

namespace vorlenta {

void vypisTabulku(const Tabulka& tabulka, std::ostream& vystup) {
    for (const RadekTabulky& radek : tabulka) {
        for (std::size_t sloupec = 0; sloupec < radek.size(); ++sloupec) {
            vystup << (sloupec == 0 ? "" : "\t") << radek[sloupec];
        }
        vystup << '\n';
    }
}

int prehraj(const VolbyPrehravace& volby, std::istream& zaznam, std::ostream& vystup,
            std::ostream& chyby) {
    PrehravacZaznamu prehravac(volby.udalosti ? &vystup : nullptr);
    CteckaZaznamu ctecka(zaznam);
    while (const auto udalost = ctecka.dalsi()) {
        const Tabulka pred = prehravac.zavod().stav().TabulkaVysledku;
        prehravac.proved(*udalost);
        const Tabulka& po = prehravac.zavod().stav().TabulkaVysledku;
        if (volby.kroky && po != pred) {
            vystup << "# " << ctecka.cisloRadku() << '\n';
            vypisTabulku(po, vystup);
        }
    }
    if (!ctecka.chyba().empty()) {
        vystup.flush();
        chyby << ctecka.chyba() << '\n';
        return CHYBA_ZAZNAMU;
    }
    if (zaznam.bad()) {
        chyby << "Záznam závodu " << volby.zaznam << " nelze dočíst.\n";
        return CHYBA_ZAZNAMU;
    }
    vypisTabulku(prehravac.zavod().stav().TabulkaVysledku, vystup);
    if (volby.csv && !zapisTextovySoubor(*volby.csv, prehravac.zavod().vysledky())) {
        chyby << "Soubor výsledků " << *volby.csv << " nelze zapsat.\n";
        return CHYBA_ZAZNAMU;
    }
    return PREHRANO;
}

}  // namespace vorlenta
