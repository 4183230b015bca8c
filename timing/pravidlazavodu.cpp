/*
 * Applies the race rules to the one crossing held in kolo_. The lap sequence asks testCile first;
 * a racer who has not finished goes on to pravidlaNaKonciKola, which picks a branch from the
 * record's status digit, the pending actions and the disqualification flag. The branch updates the
 * shared stav_, reports to the host and returns the step that follows. A return to the race takes
 * two calls, so kolo_ carries its progress between them.
 */
#include "pravidlazavodu.h"

#include <algorithm>

#include "bunky.h"
#include "hlaseni.h"
#include "nastaveni.h"

namespace vorlenta {

namespace {

constexpr std::int32_t MAX_POCET_VYJETI = 4;
// Lies beyond the eight rows' positions, so the shift in diskvalifikuj reaches to the end of the
// field.
constexpr std::int32_t PORADI_DISKVALIFIKACE = 34;
constexpr std::int32_t PRIZNAK_VYJETI = 3;
// Tank levels here are the record's digit plus 1, as PrubehKola stores them: digit 0 arrives as 1.
constexpr std::int32_t NADRZ_PRAZDNA = 1;
constexpr std::int32_t NADRZ_MALO_PALIVA = 2;

}  // namespace

bool PravidlaZavodu::diskvalifikovan() const {
    return stav_.Diskvalifikovan[index(kolo_.radek)];
}

bool PravidlaZavodu::testCile() {
    switch (zavod_.typ) {
        case TypZavodu::naKola:
            if (TextNaCislo(nastaveni_[POCET_KOL]) > kola(stav_, kolo_.radek)) {
                return false;
            }
            break;
        case TypZavodu::trenink:
            if (!zavod_.casovy()) {
                return false;  // no end without a length
            }
            [[fallthrough]];
        case TypZavodu::naCas:
        case TypZavodu::kvalifikace:
            // A disqualified racer's crossing is no finish, not even after the time.
            if (!stav_.CasVyprsel || diskvalifikovan()) {
                return false;
            }
            break;
    }
    host_.zvuk(hlaseni::ZVUK_CIL);
    // PrubehKola::dokoncenyZavodnik looks for this flag, so the racer's later crossings no longer
    // count as laps.
    bunka(stav_, kolo_.radek, SLOUPEC_PRAPOR) = PRAPOR_CIL;
    // A lap race's clock stops at the first finish; against the clock it runs to the end.
    stav_.BeziCasZavodu = stav_.BeziCasZavodu && zavod_.casovy();
    Deni deni = kolo_.deni(DruhDeni::cil);
    deni.kolo = kola(stav_, kolo_.radek);
    host_.deni(deni);
    return true;
}

PokracovaniKola PravidlaZavodu::pravidlaNaKonciKola() {
    const Akce& akce = stav_.CekajiciAkce[index(kolo_.radek)];
    if (akce.Diskvalifikace && !diskvalifikovan()) {
        return diskvalifikuj();
    }
    if (kolo_.zaznam.Priznak != PRIZNAK_VYJETI && !diskvalifikovan()) {
        vlajkyNadrze();
        return PokracovaniKola::konecKola;
    }
    if (!diskvalifikovan()) {
        return pocitejVyjeti();
    }
    if (!akce.Navrat) {
        return prujezdDiskvalifikovaneho();
    }
    return navratDoZavodu();
}

PokracovaniKola PravidlaZavodu::diskvalifikuj() {
    const int r = kolo_.radek;
    stav_.CekajiciAkce[index(r)].Diskvalifikace = false;
    // A return earlier in this same crossing may have left the freeze set.
    kolo_.ZmrazitPoradi = false;
    stav_.Diskvalifikovan[index(r)] = true;
    // Read before the position cell is overwritten below. A racer in place 3 gives 4, the first
    // place that has to close up.
    const std::int32_t predchozi = secti32(poradi(stav_, r), 1);
    bunka(stav_, r, SLOUPEC_PRAPOR) = PRAPOR_CERNY;
    bunka(stav_, r, SLOUPEC_PORADI) = hlaseni::PORADI_VYRAZEN;
    bunka(stav_, r, SLOUPEC_ZTRATA) = hlaseni::ZTRATA_DISKVALIFIKACE;
    poradi_.posunOstatni(predchozi, PORADI_DISKVALIFIKACE);
    host_.deni(kolo_.deni(DruhDeni::diskvalifikace));
    return PokracovaniKola::konecKola;
}

void PravidlaZavodu::vlajkyNadrze() {
    // A lap without leaving the track wipes the count, so leavings add up only over consecutive
    // laps.
    stav_.PocetVyjeti[index(kolo_.radek)] = 0;
    if (kolo_.nadrz == NADRZ_MALO_PALIVA) {
        host_.zvuk(hlaseni::ZVUK_MALO_PALIVA);
    }
    std::string& prapor = bunka(stav_, kolo_.radek, SLOUPEC_PRAPOR);
    const std::string predtim = prapor;
    if (kolo_.nadrz == NADRZ_PRAZDNA) {
        prapor = PRAPOR_PRAZDNA_NADRZ;
    } else if (kolo_.nadrz == NADRZ_MALO_PALIVA) {
        prapor = PRAPOR_MALO_PALIVA;
    } else {
        prapor = PRAPOR_ZELENY;
    }
    // The event goes out only when the flag changes to a warning, while the low-fuel sound above
    // repeats at each such crossing.
    if (prapor != predtim && prapor != PRAPOR_ZELENY) {
        Deni deni = kolo_.deni(DruhDeni::palivo);
        deni.pocet = kolo_.nadrz;
        host_.deni(deni);
    }
}

PokracovaniKola PravidlaZavodu::pocitejVyjeti() {
    const std::string& nastaveni = nastaveni_[AUTOMATICKE_POCITANI];
    std::int32_t& pocet = stav_.PocetVyjeti[index(kolo_.radek)];
    pocet = secti32(pocet, TextNaCislo(nastaveni));
    Deni deni = kolo_.deni(DruhDeni::vyjeti);
    deni.pocet = pocet;
    host_.deni(deni);
    if (pocet >= MAX_POCET_VYJETI) {
        return diskvalifikuj();
    }
    if (pocet == 1) {
        host_.zvuk(hlaseni::ZVUK_VYJETI);
    }
    // With a step of 1 the counts 1, 2 and 3 give the flags "5", "4" and "3"; a count of 4 has
    // already gone to diskvalifikuj.
    bunka(stav_, kolo_.radek, SLOUPEC_PRAPOR) =
        nastaveni == "0" ? PRAPOR_ZELENY : CisloNaText(saturuj32(std::int64_t{6} - pocet));
    if (TextNaCislo(nastaveni) == 0) {
        vlajkyNadrze();
    }
    return PokracovaniKola::konecKola;
}

PokracovaniKola PravidlaZavodu::prujezdDiskvalifikovaneho() {
    const int r = kolo_.radek;
    // dalsiPrechod skips ukonciKolo, so the crossing time is stored here; the next lap would
    // otherwise be measured from an older crossing.
    stav_.PosledniCasKanalu[index(kolo_.kanal)] = kolo_.zaznam.CasPruchodu;
    host_.zvuk(hlaseni::ZVUK_BEEP);
    Deni deni = kolo_.deni(DruhDeni::prujezdBezKola);
    deni.duvod = DuvodBezKola::diskvalifikovan;
    host_.deni(deni);
    host_.zprava(std::string(hlaseni::DISKVALIFIKOVAN_ZACATEK) + nastaveni_.jmeno(r) +
                     hlaseni::DISKVALIFIKOVAN_KONEC,
                 hlaseni::TITULEK_INFORMACE_MALE, Ikona::informace);
    return PokracovaniKola::dalsiPrechod;
}

PokracovaniKola PravidlaZavodu::navratDoZavodu() {
    const int r = kolo_.radek;
    if (!kolo_.NavratProbehl) {
        // First pass: the racer joins at the back of the field and the others make room.
        std::int32_t posledni = 0;
        for (int q = 0; q < POCET_ZAVODNIKU; ++q) {
            posledni = std::max(posledni, poradi(stav_, q));
        }
        const std::int32_t vzadu = secti32(posledni, 1);
        bunka(stav_, r, SLOUPEC_PORADI) = CisloNaText(vzadu);
        kolo_.NavratProbehl = true;
        // odRazitka shifts the others between this place and the one the racer then holds; with 5
        // as the highest position it starts from 6.
        kolo_.predchoziPoradi = vzadu;
        return PokracovaniKola::znovuOdPoradi;
    }
    // Second pass: the racer counts again; positions stay as the first pass left them.
    stav_.Diskvalifikovan[index(r)] = false;
    stav_.CekajiciAkce[index(r)].Navrat = false;
    kolo_.ZmrazitPoradi = true;
    host_.deni(kolo_.deni(DruhDeni::navrat));
    return PokracovaniKola::znovuOdPoradi;
}

}  // namespace vorlenta
