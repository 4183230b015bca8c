#include "prubehkola.h"

#include <utility>

#include "bunky.h"
#include "hlaseni.h"
#include "nastaveni.h"
#include "rychlostkola.h"

namespace vorlenta {

PrubehKola::PrubehKola(StavZavodu& stav, const Nastaveni& nastaveni, const NastaveniZavodu& zavod,
                       HostZavodu& host, std::int64_t t, int kanal, const Zaznam& zaznam,
                       bool neznamyCas)
    : stav_(stav),
      nastaveni_(nastaveni),
      host_(host),
      kolo_{.t = t,
            .kanal = kanal,
            .radek = kanal,
            .zaznam = zaznam,
            .razitko = std::int64_t{zaznam.CasPruchodu} - stav.CasPreruseni,
            .neznamyCas = neznamyCas},
      poradi_(stav_, kolo_, zavod.podleNejlepsihoKola()),
      pravidla_(stav_, nastaveni_, zavod, host_, kolo_, poradi_),
      cilPosouvaOstatni_(zavod.cilPosouvaOstatni) {}

bool PrubehKola::diskvalifikovan() const {
    return stav_.Diskvalifikovan[index(kolo_.radek)];
}

void PrubehKola::proved() {
    // Whatever this crossing is, the lap the racer was on when the race was stopped ends here.
    kolo_.presPreruseni = std::exchange(stav_.KoloPresPreruseni[index(kolo_.radek)], false);
    spocitejCasKola();
    if (!diskvalifikovan()) {
        if (dokoncenyZavodnik()) {
            return;
        }
        zapisKolo();
    }
    kolo_.nadrz = secti32(kolo_.zaznam.Nadrz, 1);
    kolo_.predchoziPoradi = poradi(stav_, kolo_.radek);
    if (!diskvalifikovan()) {
        bunka(stav_, kolo_.radek, SLOUPEC_NADRZ) = CisloNaText(kolo_.nadrz);
        poradi_.urciPoradi();
        poradi_.najdiVedouciho();
    }
    for (;;) {
        switch (odRazitka()) {
            case PokracovaniKola::konecKola:
                ukonciKolo();
                return;
            case PokracovaniKola::dalsiPrechod:
                return;
            case PokracovaniKola::znovuOdPoradi:
                // The return to the race runs the positions again even in its first pass,
                // while the racer still counts as disqualified.
                poradi_.urciPoradi();
                poradi_.najdiVedouciho();
                break;
        }
    }
}

void PrubehKola::spocitejCasKola() {
    const std::int64_t rozdil =
        std::int64_t{kolo_.zaznam.CasPruchodu} - stav_.PosledniCasKanalu[index(kolo_.kanal)];
    kolo_.neznamyCas = kolo_.neznamyCas || rozdil < 0;
    kolo_.casKola = saturuj32(rozdil);
    kolo_.rychlost = rychlostKola(TextNaCislo(nastaveni_[MERITKO]),
                                  TextNaCislo(nastaveni_[DELKA_DRAHY]), kolo_.casKola);
}

bool PrubehKola::dokoncenyZavodnik() {
    if (bunka(stav_, kolo_.radek, SLOUPEC_PRAPOR) != PRAPOR_CIL) {
        return false;
    }
    stav_.PosledniCasKanalu[index(kolo_.kanal)] = kolo_.zaznam.CasPruchodu;
    host_.zvuk(hlaseni::ZVUK_BEEP);
    Deni deni = kolo_.deni(DruhDeni::prujezdBezKola);
    deni.duvod = DuvodBezKola::vCili;
    host_.deni(deni);
    return true;
}

void PrubehKola::zapisKolo() {
    const int r = kolo_.radek;
    kolo_.zapocteno = true;
    ++stav_.PocitadloKol;
    bunka(stav_, r, SLOUPEC_KOLA) = CisloNaText(secti32(kola(stav_, r), 1));
    if (kolo_.neznamyCas) {
        // The unit's clock was restarted: the lap counts, but its time and speed are unknown
        // and must not spoil the best lap or the top speed.
        bunka(stav_, r, SLOUPEC_POSLEDNI_KOLO) = hlaseni::NEZNAMA_HODNOTA;
        bunka(stav_, r, SLOUPEC_RYCHLOST) = hlaseni::NEZNAMA_HODNOTA;
        return;
    }
    bunka(stav_, r, SLOUPEC_POSLEDNI_KOLO) = CasNaText(kolo_.casKola);
    bunka(stav_, r, SLOUPEC_RYCHLOST) = CisloNaText(kolo_.rychlost);
    // The car drove the lap across a track call, but slowly or standing: no record from it.
    if (!kolo_.presPreruseni) {
        zapisRekordy();
    }
}

void PrubehKola::zapisRekordy() {
    const int r = kolo_.radek;
    Rekord& rekord = stav_.RekordKanalu[index(kolo_.kanal)];
    if (rekord.NejlepsiKolo > kolo_.casKola) {
        rekord.NejlepsiKolo = kolo_.casKola;
        stav_.PoradiNejlepsihoKola[index(r)] = stav_.PocitadloKol;
        kolo_.nejlepsiZavodnika = true;
    }
    if (stav_.NejlepsiKoloZavodu > kolo_.casKola) {
        stav_.NejlepsiKoloZavodu = kolo_.casKola;
        kolo_.nejlepsiZavodu = true;
    }
    bunka(stav_, r, SLOUPEC_NEJLEPSI_KOLO) = CasNaText(rekord.NejlepsiKolo);
    if (rekord.MaxRychlost < kolo_.rychlost) {
        rekord.MaxRychlost = kolo_.rychlost;
    }
    bunka(stav_, r, SLOUPEC_MAX_RYCHLOST) = CisloNaText(rekord.MaxRychlost);
}

PokracovaniKola PrubehKola::odRazitka() {
    poradi_.orazitkujKolo();
    if (!diskvalifikovan()) {
        poradi_.napisZtratu();
    }
    ohlasKolo();
    if (pravidla_.testCile()) {
        // Who passed the others on the last lap has passed them in the table too.
        if (cilPosouvaOstatni_) {
            poradi_.posunOstatni(kolo_.predchoziPoradi, poradi(stav_, kolo_.radek));
        }
        return PokracovaniKola::konecKola;
    }
    poradi_.posunOstatni(kolo_.predchoziPoradi, poradi(stav_, kolo_.radek));
    if (!kolo_.NavratProbehl) {
        host_.zvuk(hlaseni::ZVUK_KOLO);
    }
    return pravidla_.pravidlaNaKonciKola();
}

// The lap goes out once, with the position and gap it gave, before the rules that follow it.
void PrubehKola::ohlasKolo() {
    if (!std::exchange(kolo_.zapocteno, false)) {
        return;
    }
    Deni deni = kolo_.deni(DruhDeni::kolo);
    deni.kolo = kola(stav_, kolo_.radek);
    if (!kolo_.neznamyCas) {
        deni.casKola = kolo_.casKola;
        deni.rychlost = kolo_.rychlost;
    }
    deni.poradi = poradi(stav_, kolo_.radek);
    deni.ztrata = bunka(stav_, kolo_.radek, SLOUPEC_ZTRATA);
    deni.nejlepsiZavodnika = kolo_.nejlepsiZavodnika;
    deni.nejlepsiZavodu = kolo_.nejlepsiZavodu;
    host_.deni(deni);
}

void PrubehKola::ukonciKolo() {
    stav_.PosledniCasKanalu[index(kolo_.kanal)] = kolo_.zaznam.CasPruchodu;
    host_.deni(kolo_.deni(DruhDeni::radek));
}

}  // namespace vorlenta
