#include "vysilac.h"

#include <thread>

namespace vorlenta::simulator {

Vysilac::Vysilac(ProudZaznamu& proud, Vystup& vystup, const RezimVysilani& rezim)
    : proud_(proud), vystup_(vystup), rezim_(rezim) {}

VysledekZapisu Vysilac::vysilej(const volatile std::sig_atomic_t& konec) {
    const auto zacatek = Takt::Hodiny::now();
    while (konec == 0) {
        if (rezim_.delka && takt_.casBajtu(odeslano_) >= *rezim_.delka) {
            break;
        }
        if (rezim_.casovat) {
            pockejNaRadu(zacatek);
        }
        const std::string zaznam =
            proud_.dalsiZaznam(rezim_.pocatekHodin + takt_.msBajtu(odeslano_));
        const VysledekZapisu vysledek = vystup_.zapis(zaznam);
        if (vysledek != VysledekZapisu::Zapsano) {
            return vysledek;
        }
        odeslano_ += zaznam.size();
    }
    return VysledekZapisu::Zapsano;
}

void Vysilac::pockejNaRadu(Takt::Hodiny::time_point zacatek) {
    takt_.dohon(odeslano_, Takt::Hodiny::now() - zacatek);
    std::this_thread::sleep_until(zacatek + takt_.casBajtu(odeslano_));
}

}  // namespace vorlenta::simulator
