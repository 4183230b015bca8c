#include "rizenizavodu.h"

#include <QDateTime>
#include <QScopeGuard>

#include "casovace.h"
#include "hodiny.h"

namespace vorlenta {

RizeniZavodu::RizeniZavodu(const Nastaveni& nastaveni, Dialogy& dialogy, PrehravacZvuku& zvuky,
                           Casovace& casovace, const Hodiny& hodiny, const QString& slozkaZaznamu,
                           QObject* rodic)
    : QObject(rodic),
      nastaveni_(nastaveni),
      casovace_(casovace),
      hodiny_(hodiny),
      host_(dialogy, zvuky, casovace, prenos_),
      souborZaznamu_(dialogy, slozkaZaznamu),
      zavod_(host_, nastaveni, souborZaznamu_.zapisovac()),
      kanal_(dialogy, casovace) {
    casovace_.obsluhuj(CASOVAC_CTENI, [this] { OnCteni(); });
    casovace_.obsluhuj(CASOVAC_HODIN, [this] { this->hodiny(); });
    // The race clock ticks for the whole run; the engine ignores it until the race time runs.
    casovace_.spust(CASOVAC_HODIN, INTERVAL_HODIN);
}

RizeniZavodu::~RizeniZavodu() {
    casovace_.obsluhuj(CASOVAC_CTENI, {});
    casovace_.obsluhuj(CASOVAC_HODIN, {});
    konec();
}

void RizeniZavodu::vyplnPocatecniRadky() {
    if (!souborZaznamu_.zahajen()) {
        zavod_.pocatecniRadky();
        vydejSnimek();
    }
}

void RizeniZavodu::zapisNastaveni(std::int64_t t) {
    ++vstupy_;
    zavod_.nastaveni(t, nastaveniZavodu_);
    zapsaneNastaveni_ = nastaveni_;
}

// Every input of the engine comes this way, so the log holds it. Settings changed since the
// log last took them (a dialog used while the race runs) go into the log first, so that a
// replay computes with the values the engine had. The feed goes out once the outermost input
// is done, never from inside an event a modal box interrupted.
template <typename Udalost>
void RizeniZavodu::predej(Udalost&& udalost) {
    const std::int64_t t = hodiny_.ted();
    {
        ++hloubka_;
        ++vstupy_;
        const auto hotovo = qScopeGuard([this] { --hloubka_; });
        if (souborZaznamu_.zahajen() && nastaveni_ != zapsaneNastaveni_) {
            zapisNastaveni(t);
        }
        udalost(t);
    }
    souborZaznamu_.ohlasSelhani();
    if (hloubka_ == 0) {
        vydejSnimek();
    }
}

void RizeniZavodu::vydejSnimek() {
    const OkolnostiSnimku okolnosti{.cislo = vstupy_,
                                    .cisloZavodu = cisloZavodu_,
                                    .zahajen = odpocet_,
                                    .titulek = host_.titulek()};
    prenos_.vydej(sestavSnimek(zavod_.zavod(), nastaveni_, okolnosti, prenos_.vezmiDeni()));
}

bool RizeniZavodu::zahaj(const NastaveniZavodu& nastaveniZavodu) {
    // The port's parameters are built afresh from the settings in force at every open.
    if (!kanal_.OtevriSeriovyPort(nastaveni_)) {
        return false;
    }
    nastaveniZavodu_ = nastaveniZavodu;
    souborZaznamu_.zahaj(QDateTime::currentDateTime());
    ++cisloZavodu_;
    odpocet_ = true;
    zapisNastaveni(hodiny_.ted());
    souborZaznamu_.ohlasSelhani();
    vydejSnimek();
    casovace_.spust(CASOVAC_CTENI, zavod().stav().IntervalCteni);
    return true;
}

void RizeniZavodu::restart() {
    casovace_.zastav(CASOVAC_CTENI);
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

void RizeniZavodu::konec() {
    if (!konecZapsan_) {
        konecZapsan_ = true;
        zavod_.konec(hodiny_.ted());
    }
}

// One block of the track unit for the engine. When the device was lost and the user chose to
// go on, the port is opened again before the next poll, so that the race survives a cable
// pulled out and put back.
void RizeniZavodu::OnCteni() {
    kanal_.zacniCteni([this, spusteni = spusteniCteni_](const QByteArray& blok) {
        if (spusteni != spusteniCteni_) {
            return;
        }
        predej([this, &blok](std::int64_t t) {
            zavod_.cteni(t,
                         std::string_view(blok.constData(), static_cast<std::size_t>(blok.size())));
        });
        poCteni(spusteni);
    });
}

// The poll timer stopped by the engine itself means the user gave the silent unit up; one
// stopped by a restart during the question does not.
void RizeniZavodu::poCteni(quint64 spusteni) {
    if (casovace_.bezi(CASOVAC_CTENI)) {
        kanal_.obnovPoVypadku();
    } else if (spusteni == spusteniCteni_) {
        emit cteniUkonceno();
    }
}

}  // namespace vorlenta
