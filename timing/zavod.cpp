#include "zavod.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "bunky.h"
#include "hlaseni.h"
#include "nastaveni.h"
#include "opravakola.h"
#include "penalizacezavodu.h"
#include "poradicile.h"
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

// a + b for two clock values, saturating instead of overflowing.
std::int64_t souctetCasu(std::int64_t a, std::int64_t b) {
    std::int64_t soucet = 0;
    if (__builtin_add_overflow(a, b, &soucet)) {
        return b < 0 ? std::numeric_limits<std::int64_t>::min()
                     : std::numeric_limits<std::int64_t>::max();
    }
    return soucet;
}

// How long a racer who never crosses again is waited for once the time is up.
constexpr std::int64_t CEKANI_PO_CASE = 60'000;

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
    seradCil();
    ohlasKonec();
    while (!odlozene_.empty()) {
        const std::function<void()> dalsi = std::move(odlozene_.front());
        odlozene_.pop_front();
        dalsi();
        seradCil();
        ohlasKonec();
    }
}

void Zavod::ohlas(DruhDeni druh, int radek, DuvodBezKola duvod) {
    host_.deni({.druh = druh, .t = t_, .radek = radek, .duvod = duvod});
}

// Once a race was started, the moment no racer is still racing is reported once. Against the
// clock the race clock stops there, with the time of that moment in the title.
void Zavod::ohlasKonec() {
    if (stav_.StartDan && !stav_.KonecOhlasen && zavodSkoncil()) {
        stav_.KonecOhlasen = true;
        if (zavod_.casovy() && stav_.BeziCasZavodu && stav_.ZacatekCasuZavodu != 0) {
            stav_.BeziCasZavodu = false;
            stav_.CasZavodu = static_cast<double>(rozdilCasu(t_, stav_.ZacatekCasuZavodu));
            host_.nastavTitulek(titulekHodin());
        }
        ohlas(DruhDeni::konecZavodu, -1);
    }
}

// Whatever the input was (a finish, a penalty, one taken back, a correction), the racers in
// the finish of a race with a time penalty rank by their time with penalties. A race without
// one, every race of an older log among them, ranks as the laps left it.
void Zavod::seradCil() {
    if (stav_.CasovaPenalizace && stav_.StartDan && !zavod_.podleNejlepsihoKola()) {
        PoradiCile(stav_, host_, t_).serad();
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

void Zavod::nastavZavod(const NastaveniZavodu& zavod) {
    vyrid([this, zavod] { zavod_ = zavod; });
}

void Zavod::preruseni(std::int64_t t) {
    vyrid([this, t] {
        t_ = t;
        zpracujPreruseni(t);
    });
}

void Zavod::pokracovani(std::int64_t t) {
    vyrid([this, t] {
        t_ = t;
        zpracujPokracovani(t);
    });
}

void Zavod::opravaKola(std::int64_t t, std::int32_t kanal, std::int32_t pocet) {
    vyrid([this, t, kanal, pocet] {
        t_ = t;
        if (kanal >= 1 && kanal <= POCET_ZAVODNIKU && (pocet == 1 || pocet == -1)) {
            OpravaKola(stav_, nastaveni_, zavod_, host_, t, kanal - 1).proved(pocet);
        }
    });
}

void Zavod::penalizace(std::int64_t t, const Penalizace& penalizace) {
    vyrid([this, t, penalizace] {
        t_ = t;
        PenalizaceZavodu(stav_, nastaveni_, zavod_, host_, t).udel(penalizace);
    });
}

void Zavod::zruseniPenalizace(std::int64_t t, std::int32_t cislo) {
    vyrid([this, t, cislo] {
        t_ = t;
        PenalizaceZavodu(stav_, nastaveni_, zavod_, host_, t).zrus(cislo);
    });
}

void Zavod::zpracujCteni(std::string_view data) {
    hlidejCas(t_);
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
    if (nezapocitanyPrujezd(prechod, priznaky.NeznamyCas)) {
        return;
    }
    const bool neznamyCas = std::exchange(priznaky.NeznamyCas, false);
    const bool predStartem = predStartemBezKola(c);
    if (!priznaky.Synchronizovan || !priznaky.Odstartovan || c >= POCET_ZAVODNIKU || predStartem) {
        posledniCas = cas;
    }
    if (!priznaky.Synchronizovan) {
        // The first record only tells where the unit's clock stands.
        priznaky.Synchronizovan = true;
        stav_.RekordKanalu[index(c)].NejlepsiKolo = ZADNE_KOLO;
        ohlasBezKola(prechod, DuvodBezKola::synchronizace);
    } else if (!priznaky.Odstartovan || predStartem) {
        priznaky.Odstartovan = true;
        stav_.BeziCasZavodu = stav_.StartDan && !hodinyZastaveny();
        if (c < POCET_ZAVODNIKU) {
            // Started while the race is stopped, the first lap spans the rest of the call.
            stav_.KoloPresPreruseni[index(c)] = stav_.Prerusen;
            stav_.PosledniRazitko[index(c)] = std::int64_t{cas} - stav_.CasPreruseni;
        }
        ohlasBezKola(prechod, DuvodBezKola::startovniPrujezd);
    } else if (c < POCET_ZAVODNIKU) {
        PrubehKola(stav_, nastaveni_, zavod_, host_, t_, c, prechod.zaznam, neznamyCas).proved();
    }
}

// A racer's crossing that would end a lap but counts none: the race is stopped, or it comes
// sooner than the shortest lap after the racer's last counted crossing (a sensor counting one
// car twice). The lap under way goes on from that last counted crossing.
bool Zavod::nezapocitanyPrujezd(const Prechod& prechod, bool neznamyCas) {
    const int c = prechod.kanal - 1;
    const Priznaky& priznaky = stav_.PriznakyKanalu[index(c)];
    if (c >= POCET_ZAVODNIKU || !priznaky.Synchronizovan || !priznaky.Odstartovan ||
        bunka(stav_, c, SLOUPEC_PRAPOR) == PRAPOR_CIL || predStartemBezKola(c)) {
        return false;
    }
    if (stav_.Prerusen) {
        ohlasBezKola(prechod, DuvodBezKola::prerusenZavod);
        return true;
    }
    const std::int64_t odPosledniho =
        std::int64_t{prechod.zaznam.CasPruchodu} - stav_.PosledniCasKanalu[index(c)];
    if (zavod_.nejkratsiKoloMs > 0 && !neznamyCas && !stav_.Diskvalifikovan[index(c)] &&
        odPosledniho >= 0 && odPosledniho < zavod_.nejkratsiKoloMs) {
        ohlasBezKola(prechod, DuvodBezKola::kratkeKolo);
        return true;
    }
    return false;
}

// Before the start signal a racer's crossing ends no lap, however long the false-start
// question stays open and whenever the polls queued behind a box reach the race: it is the
// start crossing anew, so the first lap runs from the last crossing before the start, and a
// forgiven false start leaves the racer to start with the next crossing, as after a restart.
bool Zavod::predStartemBezKola(int c) const {
    return zavod_.kolaAzPoStartu && !stav_.StartDan && c < POCET_ZAVODNIKU;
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

// The clock holds while the race is stopped.
void Zavod::zpracujHodiny(std::int64_t t) {
    if (stav_.Prerusen) {
        return;
    }
    const bool bezi = stav_.BeziCasZavodu;
    if (bezi) {
        if (stav_.ZacatekCasuZavodu == 0) {
            stav_.ZacatekCasuZavodu = t;
        }
        stav_.CasZavodu = static_cast<double>(rozdilCasu(t, stav_.ZacatekCasuZavodu));
    }
    // Against the clock the time runs out on the race clock, whatever the clock shows.
    hlidejCas(t);
    // A session the tick ended gets its last title with the end (ohlasKonec).
    if (bezi && !(zavod_.casovy() && zavodSkoncil())) {
        host_.nastavTitulek(titulekHodin());
    }
}

// A session against the clock: once its time is up on the race clock, each racer's next
// crossing is their finish; who has not crossed a minute later is finished where they are.
void Zavod::hlidejCas(std::int64_t t) {
    if (!zavod_.casovy() || !stav_.StartDan || stav_.ZacatekCasuZavodu == 0 || stav_.Prerusen) {
        return;
    }
    const std::int64_t uplynulo = rozdilCasu(t, stav_.ZacatekCasuZavodu);
    if (uplynulo >= zavod_.delkaMs) {
        stav_.CasVyprsel = true;
    }
    if (stav_.CasVyprsel && uplynulo >= souctetCasu(zavod_.delkaMs, CEKANI_PO_CASE)) {
        dokonciZbyvajici();
    }
}

void Zavod::dokonciZbyvajici() {
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        std::string& prapor = bunka(stav_, r, SLOUPEC_PRAPOR);
        if (bunka(stav_, r, SLOUPEC_JMENO) == BEZ_ZAVODNIKA || stav_.Diskvalifikovan[index(r)] ||
            prapor == PRAPOR_CIL) {
            continue;
        }
        prapor = PRAPOR_CIL;
        host_.deni({.druh = DruhDeni::cil, .t = t_, .radek = r, .kolo = kola(stav_, r)});
        ohlas(DruhDeni::radek, r);
    }
}

void Zavod::zpracujPreruseni(std::int64_t t) {
    hlidejCas(t);
    if (!stav_.StartDan || stav_.Prerusen || zavodSkoncil()) {
        return;
    }
    stav_.Prerusen = true;
    stav_.PrerusenoOd = t;
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        if (stav_.PriznakyKanalu[index(r)].Odstartovan) {
            stav_.KoloPresPreruseni[index(r)] = true;
        }
    }
    // The title holds the race time of this moment, not of the last tick before it.
    if (stav_.BeziCasZavodu && stav_.ZacatekCasuZavodu != 0) {
        stav_.CasZavodu = static_cast<double>(rozdilCasu(t, stav_.ZacatekCasuZavodu));
        host_.nastavTitulek(titulekHodin());
    }
    host_.zvuk(hlaseni::ZVUK_PRERUSENI);
    ohlas(DruhDeni::preruseni, -1);
}

void Zavod::zpracujPokracovani(std::int64_t t) {
    if (!stav_.Prerusen) {
        return;
    }
    const std::int64_t trvani = std::max<std::int64_t>(0, rozdilCasu(t, stav_.PrerusenoOd));
    stav_.Prerusen = false;
    stav_.CasPreruseni = souctetCasu(stav_.CasPreruseni, trvani);
    if (stav_.ZacatekCasuZavodu != 0) {
        stav_.ZacatekCasuZavodu = souctetCasu(stav_.ZacatekCasuZavodu, trvani);
    }
    host_.zvuk(hlaseni::ZVUK_PRERUSENI);
    ohlas(DruhDeni::pokracovani, -1);
}

// Once stopped, the race clock stays stopped for a racer who starts late: a session against the
// clock keeps the race time of its end, a race over laps that of its first finish.
bool Zavod::hodinyZastaveny() const {
    if (zavod_.casovy()) {
        return stav_.KonecOhlasen;
    }
    if (!zavod_.hodinyStojiPoCili) {
        return false;
    }
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        if (bunka(stav_, r, SLOUPEC_PRAPOR) == PRAPOR_CIL) {
            return true;
        }
    }
    return false;
}

bool Zavod::zavodSkoncil() const {
    if (zavod_.typ == TypZavodu::trenink && !zavod_.casovy()) {
        return false;  // practice without a length runs until it is restarted
    }
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        if (bunka(stav_, r, SLOUPEC_PRAPOR) != PRAPOR_CIL && !stav_.Diskvalifikovan[index(r)] &&
            bunka(stav_, r, SLOUPEC_JMENO) != BEZ_ZAVODNIKA) {
            return false;
        }
    }
    return true;
}

std::string Zavod::vysledky() const {
    return textVysledku(stav_.TabulkaVysledku, casVysledku());
}

double Zavod::casVysledku() const {
    int vitez = -1;
    for (int r = 0; r < POCET_ZAVODNIKU && stav_.CasovaPenalizace; ++r) {
        if (poradi(stav_, r) == 1 && bunka(stav_, r, SLOUPEC_PRAPOR) == PRAPOR_CIL &&
            !stav_.Diskvalifikovan[index(r)]) {
            vitez = r;
        }
    }
    const auto casViteze = vitez >= 0 ? PoradiCile::casSPenalizaci(stav_, vitez) : std::nullopt;
    if (!casViteze) {
        return stav_.CasZavodu;
    }
    // Against the clock the race clock runs to the session's end, whoever crossed first.
    if (zavod_.typ != TypZavodu::naKola) {
        return stav_.CasZavodu +
               static_cast<double>(soucetPenalizaci(stav_.Penalizace, vitez + 1).ms);
    }
    // Over laps it stopped at the first finish: the winner crossed later by the difference.
    std::int64_t prvni = *casViteze;
    for (int r = 0; r < POCET_ZAVODNIKU; ++r) {
        const auto& casy = stav_.CasyKol[index(r)];
        const std::int32_t pocetKol = kola(stav_, r);
        if (bunka(stav_, r, SLOUPEC_PRAPOR) == PRAPOR_CIL && pocetKol > 0 &&
            index(pocetKol) < casy.size()) {
            prvni = std::min(prvni, casy[index(pocetKol)]);
        }
    }
    return stav_.CasZavodu + static_cast<double>(*casViteze - prvni);
}

std::string Zavod::titulekTabule() const {
    using namespace hlaseni;
    switch (zavod_.typ) {
        case TypZavodu::naCas:
            return std::string(TITULEK_PROGRAMU) + TITULEK_NA_CAS + CasNaMinuty(zavod_.delkaMs);
        case TypZavodu::kvalifikace:
            return std::string(TITULEK_PROGRAMU) + TITULEK_KVALIFIKACE +
                   CasNaMinuty(zavod_.delkaMs);
        case TypZavodu::trenink:
            return std::string(TITULEK_PROGRAMU) + TITULEK_TRENINK +
                   (zavod_.casovy() ? " " + CasNaMinuty(zavod_.delkaMs) : std::string());
        case TypZavodu::naKola:
            break;
    }
    return TITULEK_OKNA + nastaveni_[POCET_KOL];
}

// The title while the race clock runs: the race time; against the clock first the time left.
std::string Zavod::titulekHodin() const {
    if (zavod_.casovy() && !stav_.CasVyprsel) {
        return titulekTabule() + hlaseni::TITULEK_ZBYVA + CasNaMinuty(zbyvaMs());
    }
    return titulekTabule() + hlaseni::TITULEK_CAS + CasNaText(saturuj32(stav_.CasZavodu));
}

std::int64_t Zavod::zbyvaMs() const {
    if (!zavod_.casovy() || stav_.CasVyprsel) {
        return 0;
    }
    // The race clock of a session stays far below the int64 range.
    const double zbyva = static_cast<double>(zavod_.delkaMs) - stav_.CasZavodu;
    return zbyva <= 0 ? 0 : static_cast<std::int64_t>(std::min(zbyva, 9.0e18));
}

}  // namespace vorlenta
