#include "zapisovaczaznamu.h"

#include <cstdint>
#include <utility>

#include "radekzaznamu.h"
#include "souborovyvystup.h"

namespace vorlenta {

ZapisovacZaznamu::ZapisovacZaznamu() = default;

ZapisovacZaznamu::ZapisovacZaznamu(const std::string& cesta) {
    otevri(cesta);
}

ZapisovacZaznamu::ZapisovacZaznamu(std::unique_ptr<VystupZaznamu> vystup, std::string cesta,
                                   bool prazdny, std::size_t nejvicVPameti)
    : cesta_(std::move(cesta)),
      vystup_(std::move(vystup)),
      nejvicVPameti_(nejvicVPameti),
      prazdny_(prazdny) {}

ZapisovacZaznamu::~ZapisovacZaznamu() {
    if (vystup_) {
        vyprazdni();
        naDisk();
    }
}

bool ZapisovacZaznamu::otevri(const std::string& cesta) {
    if (vystup_ || stav_ != Stav::vPoradku) {
        return false;
    }
    cesta_ = cesta;
    auto soubor = std::make_unique<SouborovyVystup>(cesta);
    if (!soubor->otevreny()) {
        selhani("nelze otevřít", soubor->chyba(), Stav::ukoncen);
        return false;
    }
    prazdny_ = soubor->prazdny();
    vystup_ = std::move(soubor);
    return true;
}

bool ZapisovacZaznamu::zapis(const Udalost& udalost) {
    if (!vystup_) {
        return false;
    }
    if (stav_ == Stav::ukoncen) {
        // The log ends where it ended; what waited before goes on trying.
        vyprazdni();
        return false;
    }
    std::string radek = radekZaznamu(udalost, prazdny_);
    prazdny_ = false;
    if (cekajicichBajtu_ + radek.size() > nejvicVPameti_) {
        // The log ends with the line before; what waits goes to the file when it can.
        selhani("nelze zapsat", vystup_->chyba(), Stav::ukoncen);
        return false;
    }
    cekajicichBajtu_ += radek.size();
    cekajici_.push_back(std::move(radek));
    const bool zapsano = vyprazdni();
    // A clock that went back hands over at once too. The difference is taken unsigned: a log
    // may carry any time, and the signed one could overflow.
    if (zapsano &&
        (udalost.t < posledniNaDisk_ ||
         static_cast<std::uint64_t>(udalost.t) - static_cast<std::uint64_t>(posledniNaDisk_) >=
             static_cast<std::uint64_t>(INTERVAL_NA_DISK))) {
        posledniNaDisk_ = udalost.t;
        naDisk();
    }
    return zapsano;
}

// The waiting lines in order; a line taken in part goes on where it stopped.
bool ZapisovacZaznamu::vyprazdni() {
    while (!cekajici_.empty()) {
        const std::string& radek = cekajici_.front();
        const std::string_view zbytek = std::string_view(radek).substr(zapsanoZPrvni_);
        const std::size_t zapsano = vystup_->zapis(zbytek);
        nezapsanoNaDisk_ = nezapsanoNaDisk_ || zapsano > 0;
        if (zapsano < zbytek.size()) {
            zapsanoZPrvni_ += zapsano;
            if (stav_ == Stav::vPoradku) {
                selhani("nelze zapsat", vystup_->chyba(), Stav::ceka);
            }
            return false;
        }
        cekajicichBajtu_ -= radek.size();
        cekajici_.pop_front();
        zapsanoZPrvni_ = 0;
    }
    if (stav_ == Stav::ceka) {
        stav_ = Stav::vPoradku;
        chyba_.clear();
    }
    return stav_ == Stav::vPoradku;
}

void ZapisovacZaznamu::naDisk() {
    if (vystup_ && std::exchange(nezapsanoNaDisk_, false) && !vystup_->naDisk() &&
        stav_ == Stav::vPoradku) {
        // The lines are in the system's hands; the next hand-over tries again.
        nezapsanoNaDisk_ = true;
    }
}

void ZapisovacZaznamu::selhani(const char* co, const std::string& duvod, Stav stav) {
    stav_ = stav;
    chyba_ = "Záznam závodu \"" + cesta_ + "\" " + co + " (" + duvod + "). " +
             (stav == Stav::ceka ? "Závod běží dál; co se nezapsalo, drží program v paměti a "
                                   "zapíše to, jakmile to půjde."
                                 : "Závod běží dál, ale od této chvíle se nezaznamenává.");
}

}  // namespace vorlenta
