#include "opravakola.h"

#include <string>

#include "bunky.h"
#include "hlaseni.h"
#include "nastaveni.h"
#include "poradizavodniku.h"

namespace vorlenta {

OpravaKola::OpravaKola(StavZavodu& stav, const Nastaveni& nastaveni, const NastaveniZavodu& zavod,
                       HostZavodu& host, std::int64_t t, int radek)
    : stav_(stav),
      nastaveni_(nastaveni),
      zavod_(zavod),
      host_(host),
      kolo_{.t = t,
            .kanal = radek,
            .radek = radek,
            .zaznam = stav.ZaznamKanalu[index(radek)],
            .razitko = stav.PosledniRazitko[index(radek)]} {}

void OpravaKola::odmitni(const std::string& text) {
    host_.oznam(text, hlaseni::TITULEK_VAROVANI, Ikona::varovani);
}

// Returns true once the message has been shown, and the state is still untouched then. Taking a
// lap from a disqualified or finished racer passes, as those two refusals apply to added laps.
bool OpravaKola::odmitnuta(std::int32_t pocet) {
    const int r = kolo_.radek;
    if (!stav_.StartDan) {
        odmitni(hlaseni::OPRAVA_PRED_STARTEM);
        return true;
    }
    if (bunka(stav_, r, SLOUPEC_JMENO) == BEZ_ZAVODNIKA) {
        odmitni(hlaseni::OPRAVA_DRAHA + std::to_string(r + 1) + hlaseni::OPRAVA_BEZ_ZAVODNIKA);
        return true;
    }
    const std::string zavodnik =
        std::string(hlaseni::DISKVALIFIKOVAN_ZACATEK) + nastaveni_.jmeno(r);
    if (pocet < 0 && kola(stav_, r) <= 0) {
        odmitni(zavodnik + hlaseni::OPRAVA_POD_NULU);
        return true;
    }
    if (pocet > 0 && stav_.Diskvalifikovan[index(r)]) {
        odmitni(zavodnik + hlaseni::OPRAVA_DISKVALIFIKOVAN);
        return true;
    }
    if (pocet > 0 && bunka(stav_, r, SLOUPEC_PRAPOR) == PRAPOR_CIL) {
        odmitni(zavodnik + hlaseni::OPRAVA_V_CILI);
        return true;
    }
    return false;
}

// The crossing counted last completed the added lap: the lap missed lies before it.
void OpravaKola::pridejRazitko() {
    // The count is already raised here: going from 3 laps to 4 writes slot 4. Calling this before
    // the count changes would overwrite the stamp of lap 3.
    const std::int32_t pocetKol = kola(stav_, kolo_.radek);
    auto& casy = stav_.CasyKol[index(kolo_.radek)];
    if (pocetKol >= 0 && casy.size() <= index(pocetKol)) {
        casy.resize(index(pocetKol) + 1, 0);
    }
    if (pocetKol >= 0) {
        casy[index(pocetKol)] = stav_.PosledniRazitko[index(kolo_.radek)];
    }
}

void OpravaKola::proved(std::int32_t pocet) {
    if (!odmitnuta(pocet)) {
        uprav(pocet);
    }
}

void OpravaKola::uprav(std::int32_t pocet) {
    if (pocet == 0) {
        return;
    }
    const int r = kolo_.radek;
    const std::int32_t predtim = kola(stav_, r);
    PoradiZavodniku razeni(stav_, kolo_, zavod_.podleNejlepsihoKola());
    const int predtimVedouci = razeni.vedouci();
    bunka(stav_, r, SLOUPEC_KOLA) = CisloNaText(secti32(kola(stav_, r), pocet));
    stav_.Opraven[index(r)] = true;
    if (pocet > 0) {
        pridejRazitko();
    }
    if (!stav_.Diskvalifikovan[index(r)]) {
        razeni.zaradPoOprave(predtimVedouci, zavod_.ztratyPoOprave);
    }
    const std::int32_t krok = pocet > 0 ? 1 : -1;
    for (std::int32_t kolo = predtim; kolo != kola(stav_, r);) {
        kolo = secti32(kolo, krok);
        Deni deni = kolo_.deni(DruhDeni::opravaKola);
        deni.pocet = krok;
        deni.kolo = kolo;
        deni.poradi = poradi(stav_, r);
        deni.ztrata = bunka(stav_, r, SLOUPEC_ZTRATA);
        host_.deni(deni);
    }
    cilPoOprave(pocet);
    host_.deni(kolo_.deni(DruhDeni::radek));
}

// A lap race follows the laps: an added lap may be the last one, a lap taken from a racer in
// the finish may take the finish away again. Against the clock the finish stays where it is.
void OpravaKola::cilPoOprave(std::int32_t pocet) {
    if (zavod_.typ != TypZavodu::naKola || stav_.Diskvalifikovan[index(kolo_.radek)]) {
        return;
    }
    const int r = kolo_.radek;
    const bool dojel = kola(stav_, r) >= TextNaCislo(nastaveni_[POCET_KOL]);
    std::string& prapor = bunka(stav_, r, SLOUPEC_PRAPOR);
    // Laps given back to a racer in the finish leave the finish where it is.
    if (pocet > 0 && dojel && prapor != PRAPOR_CIL) {
        host_.zvuk(hlaseni::ZVUK_CIL);
        prapor = PRAPOR_CIL;
        stav_.BeziCasZavodu = false;
        Deni deni = kolo_.deni(DruhDeni::cil);
        deni.kolo = kola(stav_, r);
        host_.deni(deni);
    } else if (pocet < 0 && prapor == PRAPOR_CIL && !dojel) {
        prapor = PRAPOR_ZELENY;
        stav_.KonecOhlasen = false;
        // The clock stopped at the first finish; with nobody in the finish it runs on.
        bool nekdoVCili = false;
        for (int q = 0; q < POCET_ZAVODNIKU; ++q) {
            nekdoVCili = nekdoVCili || bunka(stav_, q, SLOUPEC_PRAPOR) == PRAPOR_CIL;
        }
        stav_.BeziCasZavodu = !nekdoVCili;
    }
}

}  // namespace vorlenta
