#include "zavod.h"

#include <limits>
#include <utility>

#include "bunky.h"
#include "hlaseni.h"
#include "nastaveni.h"
#include "poradiprechodu.h"
#include "prubehkola.h"
#include "textvysledku.h"
#include "zaneprazdneni.h"

namespace vorlenta {

namespace {

// a - b for two clock stamps, saturating instead of overflowing.
std::int64_t rozdilCasu(std::int64_t a, std::int64_t b) {
    std::int64_t rozdil = 0;
    if (__builtin_sub_overflow(a, b, &rozdil)) {
        return a < b ? std::numeric_limits<std::int64_t>::min()
                     : std::numeric_limits<std::int64_t>::max();
    }
    return rozdil;
}

}  // namespace

Zavod::Zavod(HostZavodu& host, const Nastaveni& nastaveni) : host_(host), nastaveni_(nastaveni) {}

template <typename Udalost>
void Zavod::vyrid(Udalost&& udalost) {
    if (zaneprazdnen_) {
        odlozene_.emplace_back(std::forward<Udalost>(udalost));
        return;
    }
    const Zaneprazdneni zaneprazdneni(zaneprazdnen_);
    udalost();
    ohlasKonec();
    while (!odlozene_.empty()) {
        const std::function<void()> dalsi = std::move(odlozene_.front());
        odlozene_.pop_front();
        dalsi();
        ohlasKonec();
    }
}

void Zavod::ohlas(DruhDeni druh, int radek, DuvodBezKola duvod) {
    host_.deni({.druh = druh, .t = t_, .radek = radek, .duvod = duvod});
}

// Once a race was started, the moment no racer is still racing is reported once.
void Zavod::ohlasKonec() {
    if (stav_.StartDan && !stav_.KonecOhlasen && zavodSkoncil()) {
        stav_.KonecOhlasen = true;
        ohlas(DruhDeni::konecZavodu, -1);
    }
}

void Zavod::vyplnPocatecniRadky() {
    vyrid([this] { stav_.vyplnPocatecniRadky(nastaveni_); });
}

void Zavod::restart() {
    vyrid([this] { stav_.restart(nastaveni_); });
}

void Zavod::cteni(std::int64_t t, std::string_view data) {
    vyrid([this, t, blok = std::string(data.substr(0, DELKA_CTENI))] {
        t_ = t;
        zpracujCteni(blok);
    });
}

void Zavod::nastavRychleCteni(bool rychle) {
    vyrid([this, rychle] { rychleCteni_ = rychle; });
}

void Zavod::start(std::int64_t t) {
    vyrid([this, t] {
        t_ = t;
        stav_.StartDan = true;
        ohlas(DruhDeni::start, -1);
    });
}

void Zavod::tabule(std::int64_t t) {
    vyrid([this, t] {
        t_ = t;
        stav_.TabuleNaCeleObrazovce = true;
        stav_.vyplnJmena(nastaveni_);
    });
}

void Zavod::ulityStart(std::int32_t kanal) {
    vyrid([this, kanal] {
        if (kanal >= 1 && kanal <= POCET_ZAVODNIKU) {
            stav_.PriznakyKanalu[index(kanal - 1)].Odstartovan = false;
            ohlas(DruhDeni::ulityStart, kanal - 1);
        }
    });
}

void Zavod::akce(std::int64_t t, std::int32_t id) {
    vyrid([this, t, id] {
        t_ = t;
        zpracujAkci(id);
    });
}

void Zavod::hodiny(std::int64_t t) {
    vyrid([this, t] {
        t_ = t;
        zpracujHodiny(t);
    });
}

bool Zavod::kratkyBlok(std::string_view data) const {
    if (data.size() >= DELKA_CTENI) {
        return false;
    }
    if (!rychleCteni_) {
        return true;
    }
    // A whole record stands between two record ends.
    const std::size_t prvni = data.find("\r\n");
    return prvni == std::string_view::npos ||
           data.find("\r\n", prvni + 2) == std::string_view::npos;
}

void Zavod::zpracujCteni(std::string_view data) {
    if (kratkyBlok(data)) {
        // Stopped first, so the question cannot come twice while it is open.
        host_.zastavCasovacCteni();
        if (!host_.otazka(hlaseni::HARDWARE_NEKOMUNIKUJE, hlaseni::TITULEK_CHYBA,
                          Ikona::varovani)) {
            return;
        }
        host_.spustCasovacCteni(stav_.IntervalCteni);
    }
    const DekodovanyBlok blok = dekodujBlok(data, stav_.ZaznamKanalu, stav_.PrijataData);
    if (blok.chybnaData) {
        host_.zprava(hlaseni::CHYBNA_DATA, hlaseni::TITULEK_CHYBA, Ikona::varovani);
    }
    // Every crossing of the block counts, bunched cars and a car seen twice included.
    for (const Prechod& prechod : seradPrechody(blok.prechody)) {
        zpracujPrechod(prechod);
    }
}

void Zavod::zpracujPrechod(const Prechod& prechod) {
    const int c = prechod.kanal - 1;
    const std::int32_t cas = prechod.zaznam.CasPruchodu;
    Priznaky& priznaky = stav_.PriznakyKanalu[index(c)];
    std::int32_t& posledniCas = stav_.PosledniCasKanalu[index(c)];
    if (cas == posledniCas) {
        return;
    }
    if (prechod.nulovyCas && posledniCas != 0) {
        zpracujRestartJednotky(c);
        ohlasBezKola(prechod, DuvodBezKola::restartJednotky);
        return;
    }
    const bool neznamyCas = std::exchange(priznaky.NeznamyCas, false);
    if (!priznaky.Synchronizovan || !priznaky.Odstartovan || c >= POCET_ZAVODNIKU) {
        posledniCas = cas;
    }
    if (!priznaky.Synchronizovan) {
        // The first record only tells where the unit's clock stands.
        priznaky.Synchronizovan = true;
        stav_.RekordKanalu[index(c)].NejlepsiKolo = ZADNE_KOLO;
        ohlasBezKola(prechod, DuvodBezKola::synchronizace);
    } else if (!priznaky.Odstartovan) {
        priznaky.Odstartovan = true;
        stav_.BeziCasZavodu = stav_.StartDan;
        ohlasBezKola(prechod, DuvodBezKola::startovniPrujezd);
    } else if (c < POCET_ZAVODNIKU) {
        PrubehKola(stav_, nastaveni_, host_, t_, c, prechod.zaznam, neznamyCas).proved();
    }
}

// Channels above the racers' are no racers: nothing of theirs is reported.
void Zavod::ohlasBezKola(const Prechod& prechod, DuvodBezKola duvod) {
    if (prechod.kanal <= POCET_ZAVODNIKU) {
        host_.deni({.druh = DruhDeni::prujezdBezKola,
                    .t = t_,
                    .radek = prechod.kanal - 1,
                    .casPrujezdu = prechod.zaznam.CasPruchodu,
                    .duvod = duvod});
    }
}

void Zavod::zpracujRestartJednotky(int c) {
    // A unit switched off and on reports 0 until the car crosses again. That is no crossing:
    // counted as one it made a lap out of nothing and then a lap measured from the restart.
    Priznaky& priznaky = stav_.PriznakyKanalu[index(c)];
    priznaky.NeznamyCas = priznaky.Synchronizovan && priznaky.Odstartovan;
    stav_.PosledniCasKanalu[index(c)] = 1;
}

void Zavod::zpracujAkci(std::int32_t id) {
    if (id < PRVNI_AKCE || id > POSLEDNI_AKCE) {
        return;
    }
    const int r = (id - PRVNI_AKCE) / 2;
    const bool navrat = (id - PRVNI_AKCE) % 2 == 0;
    Akce& akce = stav_.CekajiciAkce[index(r)];
    bool& pozadavek = navrat ? akce.Navrat : akce.Diskvalifikace;
    if (pozadavek) {
        host_.zprava(hlaseni::AKCE_PROBIHA, hlaseni::TITULEK_INFORMACE, Ikona::informace);
        return;
    }
    if (navrat != stav_.Diskvalifikovan[index(r)]) {
        host_.zprava(hlaseni::AKCE_V_ROZPORU, hlaseni::TITULEK_VAROVANI, Ikona::varovani);
        return;
    }
    if (navrat) {
        host_.zvuk(hlaseni::ZVUK_GO);
        bunka(stav_, r, SLOUPEC_PORADI) = hlaseni::PORADI_GO;
        bunka(stav_, r, SLOUPEC_PRAPOR) = PRAPOR_ZELENY;
        ohlas(DruhDeni::radek, r);
    }
    pozadavek = true;
}

void Zavod::zpracujHodiny(std::int64_t t) {
    if (!stav_.BeziCasZavodu) {
        return;
    }
    if (stav_.ZacatekCasuZavodu == 0) {
        stav_.ZacatekCasuZavodu = t;
    }
    stav_.CasZavodu = static_cast<double>(rozdilCasu(t, stav_.ZacatekCasuZavodu));
    host_.nastavTitulek(titulekTabule() + hlaseni::TITULEK_CAS +
                        CasNaText(saturuj32(stav_.CasZavodu)));
}

bool Zavod::zavodSkoncil() const {
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        if (bunka(stav_, r, SLOUPEC_PRAPOR) != PRAPOR_CIL && !stav_.Diskvalifikovan[index(r)] &&
            bunka(stav_, r, SLOUPEC_JMENO) != BEZ_ZAVODNIKA) {
            return false;
        }
    }
    return true;
}

std::string Zavod::vysledky() const {
    return textVysledku(stav_.TabulkaVysledku, stav_.CasZavodu);
}

std::string Zavod::titulekTabule() const {
    return hlaseni::TITULEK_OKNA + nastaveni_[POCET_KOL];
}

}  // namespace vorlenta
