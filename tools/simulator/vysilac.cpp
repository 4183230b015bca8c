/*
 * Sends the unit's records one after another, with the count of sent bytes as the measure of
 * progress. takt_ turns odeslano_ into line time, from which come the end of the run, the moment a
 * fault is due, the pacing and the unit's clock. Each round of vysilej() carries out the faults
 * that are due, waits for its turn and only then asks for a record, so that the record carries the
 * clock as it stands after a silence.
 */
#include "vysilac.h"

#include <algorithm>
#include <thread>

namespace vorlenta::simulator {

Vysilac::Vysilac(ProudZaznamu& proud, Vystup& vystup, const RezimVysilani& rezim)
    : proud_(proud), vystup_(vystup), rezim_(rezim), generator_(rezim.semeno, 0x5u) {}

VysledekZapisu Vysilac::vysilej(const volatile std::sig_atomic_t& konec) {
    zacatek_ = Takt::Hodiny::now();
    while (konec == 0) {
        // Checked between records, so the last record goes out whole even if it runs past the
        // duration.
        if (rezim_.delka && takt_.casBajtu(odeslano_) >= *rezim_.delka) {
            break;
        }
        if (const VysledekZapisu vysledek = provedPoruchy(konec);
            vysledek != VysledekZapisu::Zapsano) {
            return vysledek;
        }
        if (rezim_.casovat) {
            pockejNaRadu(zacatek_);
        }
        std::string zaznam = proud_.dalsiZaznam(hodiny());
        zasumuj(zaznam);
        const VysledekZapisu vysledek = vystup_.zapis(zaznam);
        if (vysledek != VysledekZapisu::Zapsano) {
            return vysledek;
        }
        // Bytes lost on the line count as sent too, since zapis() reports them as Zapsano; the
        // unit's clock goes on without a reader.
        odeslano_ += zaznam.size();
    }
    return VysledekZapisu::Zapsano;
}

std::int64_t Vysilac::hodiny() const {
    return rezim_.pocatekHodin + takt_.msBajtu(odeslano_);
}

VysledekZapisu Vysilac::provedPoruchy(const volatile std::sig_atomic_t& konec) {
    while (pristiPorucha_ < rezim_.poruchy.size() &&
           rezim_.poruchy[pristiPorucha_].kdy <= takt_.casBajtu(odeslano_) && konec == 0) {
        // The index moves on before the fault is carried out, so that none is repeated.
        const Porucha& porucha = rezim_.poruchy[pristiPorucha_++];
        switch (porucha.druh) {
            case Porucha::Druh::vypadek:
                ohlas("Kabel vytažen.");
                vystup_.odpoj();
                ticho(porucha.delka, konec);
                if (auto text = vystup_.pripoj()) {
                    chyba_ = *text;
                    return VysledekZapisu::Chyba;
                }
                ohlas("Kabel zapojen zpět.");
                break;
            case Porucha::Druh::restartJednotky:
                ohlas("Jednotka vypnuta.");
                ticho(porucha.delka, konec);
                // The clock is read after the silence, so the restart is placed at its end and not
                // at its beginning.
                proud_.restartJednotky(hodiny());
                ohlas("Jednotka zapnuta, hodiny jednotky běží znovu od 0.");
                break;
            case Porucha::Druh::sum:
                ohlas("Šum: " + std::to_string(porucha.bajtu) + " poškozených bajtů.");
                // Added to what an earlier burst has left: 5 bytes remaining and a new 10 make 15.
                sumu_ += porucha.bajtu;
                break;
        }
    }
    return VysledekZapisu::Zapsano;
}

void Vysilac::ohlas(const std::string& text) const {
    if (rezim_.hlaseni) {
        rezim_.hlaseni(text);
    }
}

void Vysilac::ticho(std::chrono::nanoseconds delka, const volatile std::sig_atomic_t& konec) {
    takt_.preskoc(delka);
    if (!rezim_.casovat) {
        return;
    }
    // In short steps, so that Ctrl+C still ends a long silence at once.
    const auto konecTicha = zacatek_ + takt_.casBajtu(odeslano_);
    while (konec == 0 && Takt::Hodiny::now() < konecTicha) {
        std::this_thread::sleep_until(
            std::min(konecTicha, Takt::Hodiny::now() + std::chrono::milliseconds(100)));
    }
}

void Vysilac::zasumuj(std::string& bajty) {
    // A burst can span records: 30 bytes over records of 19 corrupt 19, then 11 of the next.
    const std::size_t pocet = std::min(sumu_, bajty.size());
    for (std::size_t i = 0; i < pocet; ++i) {
        // The step through unsigned matters where char is signed, as converting a double above 127
        // straight to it is undefined.
        bajty[i] = static_cast<char>(static_cast<unsigned>(generator_.rovnomerne(0.0, 256.0)));
    }
    sumu_ -= pocet;
}

void Vysilac::pockejNaRadu(Takt::Hodiny::time_point zacatek) {
    takt_.dohon(odeslano_, Takt::Hodiny::now() - zacatek);
    std::this_thread::sleep_until(zacatek + takt_.casBajtu(odeslano_));
}

}  // namespace vorlenta::simulator
