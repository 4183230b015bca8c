#include "rizenizavodu.h"

#include <QDateTime>
#include <QTimer>
#include <utility>

#include "casovace.h"
#include "dekoder.h"
#include "hodiny.h"

namespace vorlenta {

RizeniZavodu::RizeniZavodu(const Nastaveni& nastaveni, Dialogy& dialogy, Oznameni& oznameni,
                           PrehravacZvuku& zvuky, Casovace& casovace, const Hodiny& hodiny,
                           const QString& slozkaZaznamu, QObject* rodic)
    : QObject(rodic),
      nastaveni_(nastaveni),
      casovace_(casovace),
      hodiny_(hodiny),
      host_(dialogy, oznameni, zvuky, casovace, prenos_),
      souborZaznamu_(oznameni, slozkaZaznamu),
      zavod_(host_, kopie_, souborZaznamu_.zapisovac()),
      kanal_(dialogy, casovace) {
    obnovKopii();
    casovace_.obsluhuj(CASOVAC_CTENI, [this] { OnCteni(); });
    casovace_.obsluhuj(CASOVAC_HODIN, [this] { this->hodiny(); });
    casovace_.obsluhuj(CASOVAC_FRONTY, [this] { dalsiDavka(); });
    // The race clock ticks for the whole run; the engine ignores it until the race time runs.
    casovace_.spust(CASOVAC_HODIN, INTERVAL_HODIN);
}

RizeniZavodu::~RizeniZavodu() {
    casovace_.obsluhuj(CASOVAC_CTENI, {});
    casovace_.obsluhuj(CASOVAC_HODIN, {});
    casovace_.obsluhuj(CASOVAC_FRONTY, {});
    konec();
}

void RizeniZavodu::vyplnPocatecniRadky() {
    obnovKopii();
    if (!souborZaznamu_.zahajen()) {
        zavod_.pocatecniRadky();
        vydejSnimek();
    }
}

// The settings that begin a race carry its number, so that a replay need not count the starts.
void RizeniZavodu::zapisNastaveni(std::int64_t t, bool zacatekZavodu) {
    ++vstupy_;
    zavod_.nastaveni(t, nastaveniZavodu_, rychle_,
                     zacatekZavodu ? std::optional(cisloZavodu_) : std::nullopt);
    zapsaneNastaveni_ = kopie_;
}

void RizeniZavodu::obnovKopii() {
    for (int i = 0; i < POCET_NASTAVENI; ++i) {
        const std::optional<std::string>& zmena = zmeny_[static_cast<std::size_t>(i)];
        kopie_[i] = zmena ? *zmena : nastaveni_[i];
    }
}

template <typename Udalost>
void RizeniZavodu::predej(Udalost&& udalost) {
    predejVstup({hodiny_.ted(), std::forward<Udalost>(udalost)});
}

template <typename Udalost>
void RizeniZavodu::predejZdalky(Udalost&& udalost, Odpoved odpoved) {
    predejVstup({.t = hodiny_.ted(),
                 .udalost = std::forward<Udalost>(udalost),
                 .poVydani = odpovedZeSnimku(std::move(odpoved))});
}

// Every input of the engine comes this way, so the log holds it. One that comes while another
// is in the race (a box of the engine is open and its event loop runs the timers) waits, with
// the time it came at, until that one is done: the engine never runs inside itself, and the
// inputs reach it and the log in the order they came. What waited goes in slices; the next
// slice comes with timer 10, once the window has painted and handled what is due.
void RizeniZavodu::predejVstup(Vstup vstup) {
    if (!fronta_.zpracovava()) {
        vDavce_ = 0;
    }
    if (fronta_.predej(
            std::move(vstup), [this](const Vstup& dalsi) { proved(dalsi); },
            [this] { return dostDavky(); })) {
        casovace_.spust(CASOVAC_FRONTY, 0);
    }
    if (!fronta_.zpracovava()) {
        stinZaznamu_.reset();
    }
}

// Inside a box of the slice itself its tick does nothing: the slice goes on after the box.
void RizeniZavodu::dalsiDavka() {
    if (fronta_.zpracovava() && !fronta_.pozastavena()) {
        return;
    }
    vDavce_ = 0;
    if (!fronta_.pokracuj([this](const Vstup& dalsi) { proved(dalsi); },
                          [this] { return dostDavky(); })) {
        casovace_.zastav(CASOVAC_FRONTY);
        stinZaznamu_.reset();
    }
}

// A slice ends after NEJVIC_V_DAVCE inputs or DELKA_DAVKY_MS, whichever comes first; its time
// runs from its first waiting input, so that the box before it does not count.
bool RizeniZavodu::dostDavky() {
    if (vDavce_++ == 0) {
        davka_.start();
        return false;
    }
    return vDavce_ > NEJVIC_V_DAVCE || davka_.elapsed() >= DELKA_DAVKY_MS;
}

// Settings changed since the log last took them (a dialog used while the race runs) go into
// the log first, so that a replay computes with the values the engine had. The feed goes out
// after every input.
void RizeniZavodu::proved(const Vstup& vstup) {
    const quint64 spusteni = spusteniCteni_;
    ++vstupy_;
    obnovKopii();
    if (souborZaznamu_.zahajen() && kopie_ != zapsaneNastaveni_) {
        zapisNastaveni(vstup.t, false);
    }
    host_.zachytavejZpravy(static_cast<bool>(vstup.poVydani));
    vstup.udalost(vstup.t);
    host_.zachytavejZpravy(false);
    souborZaznamu_.ohlasStav();
    if (vstup.cteni) {
        poCteni(spusteni);
    }
    vydejSnimek();
    if (vstup.poVydani) {
        vstup.poVydani(*snimek());
    }
}

void RizeniZavodu::vydejSnimek() {
    const OkolnostiSnimku okolnosti{.cislo = vstupy_,
                                    .cisloZavodu = cisloZavodu_,
                                    .zahajen = odpocet_,
                                    .titulek = host_.titulek()};
    SnimekZavodu snimek = sestavSnimek(zavod_.zavod(), kopie_, okolnosti, prenos_.vezmiDeni());
    snimek.vecer = prehledVecera_;
    prenos_.vydej(std::move(snimek));
}

// Between races no input may come for a long while (no race view, no polls), so the feed gives
// the last snapshot out again with the new evening, once the event loop is back: never inside
// the giving out of another snapshot, whose listeners would then see them out of order.
void RizeniZavodu::nastavPrehledVecera(PrehledVeceraPtr prehled) {
    prehledVecera_ = std::move(prehled);
    QTimer::singleShot(0, this, [this] {
        const SnimekPtr& posledni = prenos_.snimek();
        if (posledni && posledni->vecer != prehledVecera_) {
            SnimekZavodu snimek = *posledni;
            snimek.deni.clear();
            snimek.vecer = prehledVecera_;
            prenos_.vydej(std::move(snimek));
        }
    });
}

bool RizeniZavodu::zahaj(const NastaveniZavodu& nastaveniZavodu, const Nastaveni* kopie) {
    std::array<std::optional<std::string>, POCET_NASTAVENI> zmeny{};
    for (int i = 0; kopie != nullptr && i < POCET_NASTAVENI; ++i) {
        if ((*kopie)[i] != nastaveni_[i]) {
            zmeny[static_cast<std::size_t>(i)] = (*kopie)[i];
        }
    }
    rychle_ = rychleVolba_;
    if (rychle_) {
        kanal_.ctiPrubezne([this](const QByteArray& zaznamy) { priZaznamech(zaznamy); });
    } else {
        kanal_.ctiPrubezne({});
    }
    // The port's parameters are built afresh from the settings in force at every open.
    if (!kanal_.OtevriSeriovyPort(kopie != nullptr ? *kopie : nastaveni_)) {
        return false;
    }
    zmeny_ = zmeny;
    obnovKopii();
    nastaveniZavodu_ = nastaveniZavodu;
    souborZaznamu_.zahaj(QDateTime::currentDateTime());
    ++cisloZavodu_;
    odpocet_ = true;
    zapisNastaveni(hodiny_.ted(), true);
    souborZaznamu_.ohlasStav();
    vydejSnimek();
    davky_ = DavkyZaznamu();
    posledniKratky_ = false;
    cekaNaLinku_ = false;
    prujezdOdCteni_ = false;
    cteniBezi_ = true;
    host_.spustCasovacCteni(zavod().stav().IntervalCteni);
    return true;
}

void RizeniZavodu::restart() {
    casovace_.zastav(CASOVAC_CTENI);
    // After a reset that waits, every block that waits behind it is news to the race.
    if (fronta_.zpracovava()) {
        stinZaznamu_.emplace();
    }
    cteniBezi_ = false;
    cekaNaLinku_ = false;
    // A poll still waiting for the old port must not reach the race just reset.
    ++spusteniCteni_;
    odpocet_ = false;
    zahajen_ = false;
    host_.nastavTitulekTabule({});
    predej([this](std::int64_t t) { zavod_.restart(t); });
    kanal_.zavri();
}

void RizeniZavodu::start() {
    predej([this](std::int64_t t) { zavod_.start(t); });
}

// The board's first title, the chosen laps, until the race clock runs.
void RizeniZavodu::tabule() {
    host_.nastavTitulekTabule(zavod().titulekTabule());
    predej([this](std::int64_t t) { zavod_.tabule(t); });
}

void RizeniZavodu::ulityStart(int kanal) {
    predej([this, kanal](std::int64_t t) { zavod_.ulityStart(t, kanal); });
}

void RizeniZavodu::akce(int id) {
    predej([this, id](std::int64_t t) { zavod_.akce(t, id); });
}

void RizeniZavodu::hodiny() {
    predej([this](std::int64_t t) { zavod_.hodiny(t); });
}

void RizeniZavodu::preruseni() {
    predej([this](std::int64_t t) { zavod_.preruseni(t); });
}

void RizeniZavodu::pokracovani() {
    predej([this](std::int64_t t) { zavod_.pokracovani(t); });
}

void RizeniZavodu::opravaKola(int kanal, int pocet) {
    predej([this, kanal, pocet](std::int64_t t) { zavod_.opravaKola(t, kanal, pocet); });
}

// The refusal among what the input made happen (the race refuses an input at most once), else
// what the engine said while the input was in it.
std::function<void(const SnimekZavodu&)> RizeniZavodu::odpovedZeSnimku(Odpoved odpoved) {
    if (!odpoved) {
        return {};
    }
    return [this, odpoved = std::move(odpoved)](const SnimekZavodu& snimek) {
        for (const Deni& deni : snimek.deni) {
            if (deni.druh == DruhDeni::odmitnuti) {
                odpoved(deni.text);
                return;
            }
        }
        odpoved(host_.zachyceneZpravy());
    };
}

void RizeniZavodu::penalizace(const Penalizace& penalizace, Odpoved odpoved, std::string kdo) {
    predejZdalky([this, penalizace,
                  kdo = std::move(kdo)](std::int64_t t) { zavod_.penalizace(t, penalizace, kdo); },
                 std::move(odpoved));
}

void RizeniZavodu::zruseniPenalizace(std::int32_t cislo, Odpoved odpoved, std::string kdo) {
    predejZdalky([this, cislo, kdo = std::move(kdo)](
                     std::int64_t t) { zavod_.zruseniPenalizace(t, cislo, kdo); },
                 std::move(odpoved));
}

void RizeniZavodu::preruseni(Odpoved odpoved, std::string kdo) {
    predejZdalky([this, kdo = std::move(kdo)](std::int64_t t) { zavod_.preruseni(t, kdo); },
                 std::move(odpoved));
}

void RizeniZavodu::pokracovani(Odpoved odpoved, std::string kdo) {
    predejZdalky([this, kdo = std::move(kdo)](std::int64_t t) { zavod_.pokracovani(t, kdo); },
                 std::move(odpoved));
}

void RizeniZavodu::opravaKola(int kanal, int pocet, Odpoved odpoved, std::string kdo) {
    predejZdalky([this, kanal, pocet, kdo = std::move(kdo)](
                     std::int64_t t) { zavod_.opravaKola(t, kanal, pocet, kdo); },
                 std::move(odpoved));
}

void RizeniZavodu::akce(int id, Odpoved odpoved, std::string kdo) {
    predejZdalky([this, id, kdo = std::move(kdo)](std::int64_t t) { zavod_.akce(t, id, kdo); },
                 std::move(odpoved));
}

void RizeniZavodu::konec() {
    if (!konecZapsan_) {
        konecZapsan_ = true;
        zavod_.konec(hodiny_.ted());
    }
}

// One block of the track unit for the engine. A port lost while a box was open is opened
// again as soon as the device is back, so that the line is read before the box is answered.
void RizeniZavodu::OnCteni() {
    kanal_.obnovPoVypadku();
    if (rychle_) {
        OnRychleCteni();
        return;
    }
    kanal_.zacniCteni([this, spusteni = spusteniCteni_](const QByteArray& blok) {
        if (spusteni == spusteniCteni_) {
            predejCteni(blok.toStdString(), blok.size() < DELKA_CTENI);
        }
    });
}

// Fast reading's poll takes what came since the last input, unless a crossing has brought an
// input since the last poll: the records since then only repeat what the race knows. When
// nothing came, it waits for the line up to the read limit; a silence hands the race what was
// left unfinished, a short block that asks whether to go on, as a poll's does.
void RizeniZavodu::OnRychleCteni() {
    if (std::exchange(prujezdOdCteni_, false)) {
        return;
    }
    if (!davky_.prazdne()) {
        predejDavky();
        return;
    }
    if (kanal_.zacniCteni([this, spusteni = spusteniCteni_](const QByteArray& zbytek) {
            if (spusteni == spusteniCteni_) {
                cekaNaLinku_ = false;
                predejCteni(zbytek.toStdString(), zbytek.size() < DELKA_CTENI);
            }
        })) {
        cekaNaLinku_ = true;
    }
}

// Whole records as they arrive: a crossing, or the line speaking to a poll that waits for it,
// goes to the race at once.
void RizeniZavodu::priZaznamech(const QByteArray& zaznamy) {
    if (!cteniBezi_) {
        return;
    }
    const bool cekal = std::exchange(cekaNaLinku_, false);
    const bool zmena = davky_.pridej(
        std::string_view(zaznamy.constData(), static_cast<std::size_t>(zaznamy.size())));
    if (zmena) {
        prujezdOdCteni_ = true;
    }
    if (zmena || cekal) {
        predejDavky();
    }
}

void RizeniZavodu::predejDavky() {
    for (std::string& davka : davky_.vezmi()) {
        predejCteni(std::move(davka), false);
    }
}

// A silence read while a box is open asks once the box is answered, and only if it lasts until
// then: of a silence, the first short block waits, the others would only ask again; a block
// that comes after it ends it.
void RizeniZavodu::predejCteni(std::string blok, bool kratky) {
    const bool opakuje = kratky && posledniKratky_ && fronta_.zpracovava();
    posledniKratky_ = kratky;
    if (opakuje) {
        return;
    }
    if (!kratky && fronta_.zpracovava()) {
        fronta_.zahod([](const Vstup& vstup) { return vstup.kratke; });
    }
    Vstup vstup{.t = hodiny_.ted(), .udalost = {}, .cteni = true, .kratke = kratky};
    const bool zastoupen = fronta_.zpracovava() && zaradCteni(vstup, blok);
    vstup.udalost = [this, data = std::move(blok)](std::int64_t t) { zavod_.cteni(t, data); };
    if (zastoupen) {
        *fronta_.posledniCekajici() = std::move(vstup);
        return;
    }
    predejVstup(std::move(vstup));
}

// A block that comes while inputs wait is decoded against what the waiting blocks will leave
// in the race: whether it brings a new crossing time. When the block that waits last brought
// none (nothing of it the race would miss but its time), the new one stands in for it (true):
// no crossing is lost, and an hour-long box holds no more than the crossings and the clock.
bool RizeniZavodu::zaradCteni(Vstup& vstup, const std::string& blok) {
    if (!stinZaznamu_) {
        stinZaznamu_ = zavod().stav().ZaznamKanalu;
    }
    std::string zbytek;
    const DekodovanyBlok dekodovany = dekodujBlok(blok, *stinZaznamu_, zbytek);
    vstup.bezNovinky = !vstup.kratke && !dekodovany.chybnaData && dekodovany.prechody.empty();
    const Vstup* posledni = fronta_.posledniCekajici();
    return posledni != nullptr && posledni->bezNovinky;
}

// The engine's question about the silent unit answered No: no more polls until the next
// start, and what was read while it was open does not count. A restart in between has
// stopped the polls itself.
void RizeniZavodu::poCteni(quint64 spusteni) {
    if (spusteni != spusteniCteni_) {
        return;
    }
    if (host_.cteniZastaveno()) {
        ukonciCteni();
        emit cteniUkonceno();
    } else {
        kanal_.obnovPoVypadku();
    }
}

void RizeniZavodu::ukonciCteni() {
    casovace_.zastav(CASOVAC_CTENI);
    cteniBezi_ = false;
    cekaNaLinku_ = false;
    ++spusteniCteni_;
    fronta_.zahod([](const Vstup& vstup) { return vstup.cteni; });
}

}  // namespace vorlenta
